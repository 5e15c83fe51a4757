      * PRESENT WHEN and ABSENT WHEN on repeated lines: the condition is
      * taken for each line with its VARYING counter at that line's
      * value, and a line left out takes no place on the page.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARYWHEN.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "varywhen.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  TAB VALUE "050150000300".
           05 AMT PIC 999 OCCURS 4.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 30.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1 OCCURS 4 VARYING R
              PRESENT WHEN AMT (R) > 100.
              10 COLUMN 1 PIC 9 SOURCE R.
              10 COLUMN 3 PIC ZZ9 SOURCE AMT (R).
           05 LINES 8 9 VARYING S FROM 1 BY 2
              ABSENT WHEN AMT (S) = 0.
              10 COLUMN 1 PIC 9 SOURCE S.
              10 COLUMN 3 PIC ZZ9 SOURCE AMT (S).
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
