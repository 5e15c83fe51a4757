      * A dynamic CALL reaches COBOL programs only: a C library function
      * and names that could become paths are not-found programs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLSYM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PN             PIC X(20).
       01  CMD            PIC X(30) VALUE "echo SHELL RAN".
       PROCEDURE DIVISION.
           MOVE "system" TO PN
           PERFORM TRY-CALL
           MOVE SPACES TO PN
           PERFORM TRY-CALL
           MOVE "." TO PN
           PERFORM TRY-CALL
           MOVE ".." TO PN
           PERFORM TRY-CALL
           MOVE "CALLSUB" TO PN
           PERFORM TRY-CALL
           STOP RUN.
       TRY-CALL.
           CALL PN USING CMD
               ON EXCEPTION DISPLAY "NOT FOUND [" PN "]"
               NOT ON EXCEPTION DISPLAY "CALLED [" PN "]"
           END-CALL.
       END PROGRAM CALLSYM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLSUB.
       DATA DIVISION.
       LINKAGE SECTION.
       01  ARG            PIC X(30).
       PROCEDURE DIVISION USING ARG.
           DISPLAY "CALLSUB GOT " ARG
           GOBACK.
       END PROGRAM CALLSUB.
