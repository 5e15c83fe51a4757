      * Subscripts whose arithmetic gives a floating-point or decimal
      * value count by their integer part, in a MOVE's receiver as in
      * any other reference.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBFLOAT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL.
          05 ROW OCCURS 3.
             10 CELL PIC X OCCURS 5 VALUE ".".
       01 I PIC 9 VALUE 1.
       01 D2 COMP-2 VALUE 1.
       01 NV PIC 9V9 VALUE 1.5.
       PROCEDURE DIVISION.
           MOVE "A" TO CELL (I + 1, 3.2E+0 - 1)
           MOVE "B" TO CELL (I, I + D2)
           MOVE "C" TO CELL (I + 2, I + 1.5)
           MOVE "D" TO CELL (3, FUNCTION PI)
           MOVE "E" TO CELL (I + NV, 5)
           DISPLAY TBL
           DISPLAY CELL (I + 1, 3.2E+0 - 1) CELL (I, I + D2)
                   CELL (I + 1.5E+0, I + 3.9)
           STOP RUN.
