       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXWIDE.
      * A MOVE whose receiver's outer subscript passes 64 bits ends the
      * run under the index check with the line naming the receiver and
      * the subscript by all its digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 ROW OCCURS 3.
             10 CELL PIC X OCCURS 2.
       01 W PIC S9(31) COMP-3 VALUE -1000000000000000000000000000000.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "BEFORE".
           MOVE "A" TO CELL (W, 1).
           DISPLAY "NOT REACHED".
           STOP RUN.
