      * LINE NEXT PAGE in a CONTROL FOOTING, as the group's own LINE with
      * its lines below it and as a line with its items, in a report whose
      * page footing stands on the PAGE LIMIT line: each page footing
      * keeps its line on the page it ends, and each footing begins the
      * next page at FIRST DETAIL, at a break and at TERMINATE. R2 is R
      * without a page heading: each footing still changes the page once.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWNEXTPF.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "nextpf.rpt".
           SELECT PRT2 ASSIGN TO "nextpf2.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R.
       FD  PRT2 REPORT IS R2.
       WORKING-STORAGE SECTION.
       01  K PIC 9 VALUE 1.
       REPORT SECTION.
       RD  R CONTROLS ARE FINAL K
           PAGE LIMIT 8 LINES HEADING 1 FIRST DETAIL 3.
       01  TYPE PAGE HEADING.
           05 LINE 1.
              10 COLUMN 1 PIC X(5) VALUE "PAGE ".
              10 COLUMN 6 PIC 9 SOURCE PAGE-COUNTER OF R.
       01  D1 TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(2) VALUE "D1".
              10 COLUMN 6 PIC 9 SOURCE K.
       01  TYPE CONTROL FOOTING K LINE NEXT PAGE.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(2) VALUE "CF".
              10 COLUMN 6 PIC 9 SOURCE K.
       01  TYPE CONTROL FOOTING FINAL.
           05 LINE NEXT PAGE.
              10 COLUMN 3 PIC X(5) VALUE "GRAND".
       01  TYPE PAGE FOOTING.
           05 LINE 8.
              10 COLUMN 1 PIC X(2) VALUE "PF".
              10 COLUMN 4 PIC 9 SOURCE PAGE-COUNTER OF R.
       RD  R2 CONTROLS ARE FINAL K
           PAGE LIMIT 8 LINES HEADING 1 FIRST DETAIL 3.
       01  D2 TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(2) VALUE "D2".
              10 COLUMN 6 PIC 9 SOURCE K.
       01  TYPE CONTROL FOOTING K LINE NEXT PAGE.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(2) VALUE "CF".
              10 COLUMN 6 PIC 9 SOURCE K.
       01  TYPE CONTROL FOOTING FINAL.
           05 LINE NEXT PAGE.
              10 COLUMN 3 PIC X(5) VALUE "GRAND".
       01  TYPE PAGE FOOTING.
           05 LINE 8.
              10 COLUMN 1 PIC X(2) VALUE "PF".
              10 COLUMN 4 PIC 9 SOURCE PAGE-COUNTER OF R2.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT PRT2.
           INITIATE R R2.
           GENERATE D1. GENERATE D2.
           MOVE 2 TO K.
           GENERATE D1. GENERATE D2.
           TERMINATE R R2.
           CLOSE PRT PRT2.
           STOP RUN.
