       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMP5LOAD.
      * A native COMP-5 count is loaded without a byte swap.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N        PIC S9(4) COMP-5 VALUE 3.
       PROCEDURE DIVISION.
           PERFORM N TIMES
               CONTINUE
           END-PERFORM
           GOBACK.
