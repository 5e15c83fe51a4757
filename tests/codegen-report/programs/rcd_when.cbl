       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCDWHEN.
      * WHEN and AFTER records: conditions, alternative values, the
      * elements and lines a clause governs, AFTER controls and NEW PAGE,
      * GROUP INDICATE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  X        PIC X(3) VALUE "XXX".
       01  K1       PIC X VALUE "A".
       01  K2       PIC XX VALUE "BB".
       01  FLAG     PIC 9 VALUE 1.
       01  AMT      PIC S99 VALUE 5.
       REPORT SECTION.
       RD  R1 CONTROLS ARE K1 K2 PAGE LIMIT 50.
       01  DETAIL-1 TYPE DETAIL.
           05  LINE PLUS 1 PRESENT WHEN FLAG = 1.
               10  COLUMN 1 PIC X(3) SOURCE X.
               10  COLUMN 10 PIC X(3) VALUE "YES" PRESENT WHEN FLAG = 2
                                      VALUE "NO" WHEN OTHER.
               10  COLUMN 20 PIC 99 SUM AMT.
           05  LINE PLUS 1.
               10  COLUMN 1 PIC X(3) SOURCE X GROUP INDICATE.
               10  COLUMN 10 PIC XX VALUE "NP" PRESENT AFTER NEW PAGE.
               10  COLUMN 20 PIC XX VALUE "K2" PRESENT AFTER NEW K2.
       01  DETAIL-2 TYPE DETAIL PRESENT WHEN FLAG = 1.
           05  LINE PLUS 1.
               10  COLUMN 1 PIC X(3) VALUE "L1".
           05  LINE PLUS 1.
               10  COLUMN 1 PIC X(3) VALUE "L2".
       01  DETAIL-3 TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 5 PIC X(3) SOURCE X
                   PRESENT WHEN FLAG = 1.
       PROCEDURE DIVISION.
           OPEN OUTPUT F1.
           INITIATE R1.
           GENERATE DETAIL-1.
           MOVE 2 TO FLAG.
           GENERATE DETAIL-1.
           GENERATE DETAIL-2.
           GENERATE DETAIL-3.
           TERMINATE R1.
           CLOSE F1.
           STOP RUN.
