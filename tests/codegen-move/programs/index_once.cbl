       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXONCE.
      * A MOVE whose receiving element leaves its record ends the run
      * with one index line, which says that the run ends: no warning
      * of the receiver's range besides it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 ROW OCCURS 3.
             10 CELL PIC X OCCURS 2.
       01 I PIC 9 VALUE 5.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "BEFORE".
           MOVE "A" TO CELL (I, 1).
           DISPLAY "NOT REACHED".
           STOP RUN.
