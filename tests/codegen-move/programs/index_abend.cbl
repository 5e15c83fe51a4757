       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXABEND.
      * With --index-check an out-of-range receiving subscript ends the
      * run with 255 before anything is stored.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          05 CELL PIC X OCCURS 3.
       01 I      PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "BEFORE".
           MOVE "A" TO CELL (I).
           DISPLAY "AFTER".
           STOP RUN.
