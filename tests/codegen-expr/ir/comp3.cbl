       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMP3LOAD.
      * A packed count is loaded by the runtime.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N        PIC S9(7) COMP-3 VALUE 3.
       PROCEDURE DIVISION.
           PERFORM N TIMES
               CONTINUE
           END-PERFORM
           GOBACK.
