       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXCHK.
      * A subscripted receiver is range-checked against each OCCURS level
      * before the move; a sender is not.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          05 R OCCURS 4.
             10 C PIC X OCCURS 3.
       01 I PIC 9 VALUE 1.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE C (I, 2) TO C (2, I).
           STOP RUN.
