       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECCMPW.
      * Packed and zoned items compared with literals and with each
      * other at their largest digits, scales apart: values that fill
      * 18 digits once brought to one scale compare as exactly as the
      * small ones.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  Z18        PIC S9(17)V9 VALUE -99999999999999999.9.
       01  P18        PIC S9(16)V99 COMP-3 VALUE 9999999999999999.99.
       01  P17        PIC S9(15)V99 COMP-3 VALUE -999999999999999.99.
       01  Z2         PIC S9V9 VALUE -9.9.
       01  P9         PIC 9(9) COMP-3 VALUE 999999999.
       01  U18        PIC 9(18) VALUE 999999999999999999.
       PROCEDURE DIVISION.
           IF Z18 < -99999999999999999.89
               DISPLAY "1 LT" ELSE DISPLAY "1 GE" END-IF
           IF Z18 = -99999999999999999.90
               DISPLAY "2 EQ" ELSE DISPLAY "2 NE" END-IF
           IF P18 > 9999999999999999.989
               DISPLAY "3 GT" ELSE DISPLAY "3 LE" END-IF
           IF P17 < P18
               DISPLAY "4 LT" ELSE DISPLAY "4 GE" END-IF
           IF Z18 < P17
               DISPLAY "5 LT" ELSE DISPLAY "5 GE" END-IF
           IF Z2 < P17
               DISPLAY "6 LT" ELSE DISPLAY "6 GE" END-IF
           IF P9 > 99999999.9
               DISPLAY "7 GT" ELSE DISPLAY "7 LE" END-IF
           IF U18 > 999999999999999998
               DISPLAY "8 GT" ELSE DISPLAY "8 LE" END-IF
           IF Z2 > -9.91
               DISPLAY "9 GT" ELSE DISPLAY "9 LE" END-IF
           IF P17 = -999999999999999.990
               DISPLAY "10 EQ" ELSE DISPLAY "10 NE" END-IF
           STOP RUN.
