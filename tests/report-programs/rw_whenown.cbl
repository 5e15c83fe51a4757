      * A PRESENT WHEN, ABSENT WHEN or PRESENT AFTER clause written
      * before the item's SOURCE or SUM carries no value of its own: it
      * only decides whether the item is present, and a present item
      * shows its own SOURCE or SUM (an absent one leaves its columns
      * blank).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWWHOWN.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "whenown.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  K    PIC X.
       01  NM   PIC X(5) VALUE "HELLO".
       01  AMT  PIC 99.
       01  I    PIC 9.
       01  ROWS PIC X(9) VALUE "A11A22B33".
       01  TAB REDEFINES ROWS.
           05 ROW OCCURS 3.
              10 R-K   PIC X.
              10 R-AMT PIC 99.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 30.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC X SOURCE K.
              10 COLUMN 3 PIC X(5) PRESENT WHEN I = 1 SOURCE NM.
              10 COLUMN 9 PIC 99 ABSENT WHEN I = 2 SOURCE AMT.
              10 COLUMN 12 PIC X(3) PRESENT AFTER NEW K SOURCE NM.
       01  TYPE CONTROL FOOTING K.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC X(4) VALUE "TOT ".
              10 COLUMN 5 PIC X PRESENT WHEN I > 0 SOURCE K.
              10 COLUMN 7 PIC ZZ9 PRESENT WHEN K = "A" SUM AMT.
              10 COLUMN 11 PIC ZZ9 PRESENT WHEN I > 0 SUM AMT.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
              MOVE R-K (I) TO K
              MOVE R-AMT (I) TO AMT
              GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
