       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMP3LOAD.
      * A packed count is read by the internal function of its layout,
      * which calls the runtime only for data that is not plain digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N        PIC S9(7) COMP-3 VALUE 3.
       PROCEDURE DIVISION.
           PERFORM N TIMES
               CONTINUE
           END-PERFORM
           GOBACK.
