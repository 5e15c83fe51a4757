       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEODO.
      * Receiving groups with OCCURS DEPENDING ON: an object inside the
      * group counts at its maximum, one outside gives the current length;
      * DISPLAY shows the current length.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G1.
          05 N1  PIC 9 VALUE 2.
          05 V1  PIC X OCCURS 1 TO 5 DEPENDING ON N1.
       01 N2     PIC 9 VALUE 5.
       01 G2.
          05 V2  PIC X OCCURS 1 TO 5 DEPENDING ON N2.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "3ABCDE" TO G1.
           DISPLAY "[" G1 "]".
           MOVE 5 TO N1.
           DISPLAY "[" G1 "]".
           MOVE ALL "-" TO G2.
           MOVE 2 TO N2.
           MOVE "VWXYZ" TO G2.
           DISPLAY "[" G2 "]".
           MOVE 5 TO N2.
           DISPLAY "[" G2 "]".
           STOP RUN.
