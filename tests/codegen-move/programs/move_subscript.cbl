       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVESUB.
      * Subscripted and reference-modified receivers and senders, tables
      * of one and two levels, relative subscripts and OCCURS DEPENDING.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL.
          05 ROW OCCURS 3.
             10 CELL PIC X(2) OCCURS 2.
       01 NUMS.
          05 NUM PIC 9(2) OCCURS 4.
       01 I      PIC 9 VALUE 1.
       01 J      PIC 9 VALUE 2.
       01 K      PIC 9 VALUE 1.
       01 ODOT.
          05 N   PIC 9 VALUE 3.
          05 V   PIC X OCCURS 1 TO 6 DEPENDING ON N.
       01 X4     PIC X(4) VALUE "ABCD".
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE SPACES TO TBL.
           MOVE "AA" TO CELL (1, 1).
           MOVE "BB" TO CELL (I, J).
           MOVE "CC" TO CELL (3, 2).
           MOVE ROW (1) TO ROW (2).
           DISPLAY "[" TBL "]".
           MOVE ZEROS TO NUMS.
           MOVE 3 TO NUM (K).
           MOVE 7 TO NUM (4).
           MOVE NUM (K) TO NUM (2) K.
           DISPLAY "[" NUMS "][" K "]".
           MOVE "XYZ" TO ODOT(2:3).
           DISPLAY "[" ODOT "]".
           MOVE "Q" TO V (5).
           MOVE 6 TO N.
           DISPLAY "[" V (5) "]".
           MOVE "12" TO X4 (2:2).
           MOVE X4 (3:2) TO X4 (1:2).
           DISPLAY "[" X4 "]".
           MOVE "--" TO CELL (I + 1, J - 1).
           DISPLAY "[" ROW (2) "]".
           STOP RUN.
