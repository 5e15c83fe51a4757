      * LINE NEXT PAGE in a CONTROL FOOTING, as the group's own LINE with
      * its lines below it and as a line with its items, in a report whose
      * page footing stands on the PAGE LIMIT line: each page footing
      * keeps its line on the page it ends, and each footing begins the
      * next page at FIRST DETAIL, at a break and at TERMINATE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWNEXTPF.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "nextpf.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01  K PIC 9 VALUE 1.
       REPORT SECTION.
       RD  R CONTROLS ARE FINAL K
           PAGE LIMIT 8 LINES HEADING 1 FIRST DETAIL 3.
       01  TYPE PAGE HEADING.
           05 LINE 1.
              10 COLUMN 1 PIC X(5) VALUE "PAGE ".
              10 COLUMN 6 PIC 9 SOURCE PAGE-COUNTER.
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
              10 COLUMN 4 PIC 9 SOURCE PAGE-COUNTER.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R.
           GENERATE D1.
           MOVE 2 TO K.
           GENERATE D1.
           TERMINATE R.
           CLOSE PRT.
           STOP RUN.
