      * PRESENT WHEN, ABSENT WHEN and PRESENT AFTER on items and lines,
      * GROUP INDICATE, and alternative VALUEs chosen by WHEN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWPRES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "present.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  K   PIC X.
       01  AMT PIC 99.
       01  I   PIC 9.
       01  ROWS PIC X(15) VALUE "A05A50B07B70B09".
       01  TAB REDEFINES ROWS.
           05 ROW OCCURS 5.
              10 R-K   PIC X.
              10 R-AMT PIC 99.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 30.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC X SOURCE K GROUP INDICATE.
              10 COLUMN 3 PIC 99 SOURCE AMT.
              10 COLUMN 6 PIC X(3) VALUE "BIG" PRESENT WHEN AMT > 40.
              10 COLUMN 10 PIC X(5) VALUE "SMALL" ABSENT WHEN AMT > 40.
              10 COLUMN 16 PIC X(3) VALUE "NEW" PRESENT AFTER NEW K.
              10 COLUMN 20 PIC X(4) VALUE "ODD " PRESENT WHEN I = 1
                                     VALUE "EVEN" PRESENT WHEN I = 2
                                     VALUE "MORE" WHEN OTHER.
           05 LINE PLUS 1 COLUMN 3 PIC X(6) VALUE "LARGE!"
              PRESENT WHEN AMT > 60.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
              MOVE R-K (I) TO K
              MOVE R-AMT (I) TO AMT
              GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
