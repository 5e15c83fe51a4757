       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKNOSTORE.
      * A LINKAGE item that no USING and no SET ADDRESS gives storage:
      * using it ends the run with an error line and status 255, as the
      * host's protection exception ends the step.
       DATA DIVISION.
       LINKAGE SECTION.
       01  L PIC X(8).
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           MOVE "HELLO" TO L
           DISPLAY "AFTER"
           STOP RUN.
