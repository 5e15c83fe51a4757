       IDENTIFICATION DIVISION.
       PROGRAM-ID. CMPDEC.
      * Numeric items compared with each other: zoned items of one shape
      * and of different digits, scales and signs, zoned against packed,
      * SIGN SEPARATE and P scaling, and SEARCH ALL probing tables with
      * zoned keys, ascending and descending.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  Z5A        PIC 9(5)        VALUE 123.
       01  Z5B        PIC 9(5)        VALUE 124.
       01  Z5C        PIC 9(5)        VALUE 123.
       01  Z32        PIC 9(3)V99     VALUE 12.5.
       01  Z41        PIC 9(4)V9      VALUE 12.5.
       01  Z23        PIC 9(2)V999    VALUE 12.501.
       01  S5A        PIC S9(5)       VALUE -5.
       01  S5B        PIC S9(5)       VALUE 3.
       01  S5C        PIC S9(5)       VALUE -7.
       01  S3Z.
           05  S3ZV   PIC S9(3)       VALUE 0.
       01  S3ZX REDEFINES S3Z PIC X(3).
       01  U3         PIC 9(3)        VALUE 0.
       01  P7         PIC S9(5)V99 COMP-3 VALUE -12.5.
       01  Z7         PIC S9(5)V99    VALUE -12.5.
       01  Z7B        PIC S9(5)V99    VALUE -12.49.
       01  SL         PIC S9(4) SIGN LEADING SEPARATE VALUE -40.
       01  ST         PIC S9(4) SIGN TRAILING SEPARATE VALUE 40.
       01  SI         PIC S9(4)       VALUE -40.
       01  PP         PIC 9(3)PP      VALUE 12300.
       01  Z6         PIC 9(6)        VALUE 12300.
       01  BIG        PIC 9(18)       VALUE 999999999999999998.
       01  BIG2       PIC 9(18)       VALUE 999999999999999999.
       01  ASC-TBL.
           05  ASC-E  OCCURS 20 ASCENDING KEY IS ASC-K INDEXED BY AX.
               10  ASC-K  PIC 9(6).
               10  ASC-V  PIC X(3).
       01  DSC-TBL.
           05  DSC-E  OCCURS 20 DESCENDING KEY IS DSC-K INDEXED BY DX.
               10  DSC-K  PIC S9(4)V9.
               10  DSC-V  PIC X(3).
       01  I          PIC 99.
       01  WANT4      PIC 9(4)V99.
       01  WANTS      PIC S9(3)V99.
       PROCEDURE DIVISION.
       MAIN-LINE.
           IF Z5A < Z5B DISPLAY "1 LT" ELSE DISPLAY "1 NOT LT" END-IF
           IF Z5A = Z5C DISPLAY "2 EQ" ELSE DISPLAY "2 NE" END-IF
           IF Z5B > Z5C DISPLAY "3 GT" ELSE DISPLAY "3 NOT GT" END-IF
           IF Z32 = Z41 DISPLAY "4 EQ" ELSE DISPLAY "4 NE" END-IF
           IF Z23 > Z32 DISPLAY "5 GT" ELSE DISPLAY "5 NOT GT" END-IF
           IF Z41 < Z23 DISPLAY "6 LT" ELSE DISPLAY "6 NOT LT" END-IF
           IF S5A < S5B DISPLAY "7 LT" ELSE DISPLAY "7 NOT LT" END-IF
           IF S5C < S5A DISPLAY "8 LT" ELSE DISPLAY "8 NOT LT" END-IF
           IF S5B > S5C DISPLAY "9 GT" ELSE DISPLAY "9 NOT GT" END-IF
           MOVE "00p" TO S3ZX
           IF S3ZV = U3 DISPLAY "10 EQ" ELSE DISPLAY "10 NE" END-IF
           IF P7 = Z7 DISPLAY "11 EQ" ELSE DISPLAY "11 NE" END-IF
           IF P7 < Z7B DISPLAY "12 LT" ELSE DISPLAY "12 NOT LT" END-IF
           IF Z7B > P7 DISPLAY "13 GT" ELSE DISPLAY "13 NOT GT" END-IF
           IF SL = SI DISPLAY "14 EQ" ELSE DISPLAY "14 NE" END-IF
           IF ST > SL DISPLAY "15 GT" ELSE DISPLAY "15 NOT GT" END-IF
           IF PP = Z6 DISPLAY "16 EQ" ELSE DISPLAY "16 NE" END-IF
           ADD 1 TO Z6
           IF PP < Z6 DISPLAY "17 LT" ELSE DISPLAY "17 NOT LT" END-IF
           IF BIG < BIG2 DISPLAY "18 LT" ELSE DISPLAY "18 NOT LT" END-IF
           IF BIG2 NOT > BIG DISPLAY "19 NG" ELSE DISPLAY "19 GT" END-IF
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 20
               COMPUTE ASC-K (I) = I * I * 100
               MOVE I TO ASC-V (I)
               COMPUTE DSC-K (I) = 50 - I * 5.5
               MOVE I TO DSC-V (I)
           END-PERFORM
           PERFORM VARYING I FROM 0 BY 3 UNTIL I > 21
               COMPUTE WANT4 = I * I
               SEARCH ALL ASC-E
                   AT END DISPLAY "ASC " WANT4 " NONE"
                   WHEN ASC-K (AX) = WANT4 * 100
                       DISPLAY "ASC " WANT4 " " ASC-V (AX)
               END-SEARCH
               IF I = 0 OR I > 20
                   MOVE -99 TO WANTS
               ELSE
                   MOVE DSC-K (I) TO WANTS
               END-IF
               IF I = 6 OR 15
                   SUBTRACT 0.5 FROM WANTS
               END-IF
               SEARCH ALL DSC-E
                   AT END DISPLAY "DSC " WANTS " NONE"
                   WHEN DSC-K (DX) = WANTS
                       DISPLAY "DSC " WANTS " " DSC-V (DX)
               END-SEARCH
           END-PERFORM
           MOVE 144 TO WANT4
           SEARCH ALL ASC-E
               AT END DISPLAY "ASC ITEM NONE"
               WHEN ASC-K (AX) = WANT4
                   DISPLAY "ASC ITEM " ASC-V (AX)
           END-SEARCH
           MOVE 14400 TO WANT4
           SEARCH ALL ASC-E
               AT END DISPLAY "ASC ITEM NONE"
               WHEN ASC-K (AX) = WANT4
                   DISPLAY "ASC ITEM " ASC-V (AX)
           END-SEARCH
           STOP RUN.
