       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUMMIX.
      * Every operand of every SUM group, each by its own rule: A UPON D1
      * and B UPON D2 (10+20 + 1+2 = 33), a packed P added at each GENERATE
      * of either detail, a negative N into an edited total, the control K
      * beside A, and in FINAL a rolled total beside a data item and three
      * rolled totals (42+168 + 12+48 + 32+126 = 428).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO RPTOUT ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01 REC.
          05 K PIC 9.
          05 A PIC 99.
       01 B PIC 99.
       01 P PIC 99 COMP-3.
       01 N PIC S99.
       01 I PIC 9.
       REPORT SECTION.
       RD R CONTROLS ARE FINAL K PAGE LIMIT 40.
       01 D1 TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9 SOURCE K.
          05 COLUMN 3 PIC 99 SOURCE A.
       01 D2 TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC X VALUE "X".
          05 COLUMN 3 PIC 99 SOURCE B.
       01 TYPE CONTROL FOOTING K LINE PLUS 1.
          05 COLUMN 1 PIC X(2) VALUE "K=".
          05 S1 COLUMN 3 PIC 999 SUM A UPON D1 SUM B UPON D2.
          05 S2 COLUMN 7 PIC 999 SUM A, P.
          05 S3 COLUMN 11 PIC ---9 SUM A, N.
          05 S4 COLUMN 16 PIC 999 SUM K, A.
       01 TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC X(2) VALUE "F=".
          05 COLUMN 3 PIC 9999 SUM S1, A.
          05 COLUMN 8 PIC ----9 SUM S2 S3 S4.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT INITIATE R
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
              COMPUTE A = I * 10 COMPUTE B = I COMPUTE P = I * 2
              COMPUTE N = 0 - I * 3
              IF I > 2 MOVE 2 TO K ELSE MOVE 1 TO K END-IF
              GENERATE D1
              GENERATE D2
           END-PERFORM
           TERMINATE R CLOSE PRT STOP RUN.
