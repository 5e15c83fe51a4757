      * NEXT GROUP NEXT PAGE of the detail before a control footing that
      * begins with a NEXT PAGE line of its own, as the group's LINE with
      * its lines below it and as a line with its items: the two make one
      * page change, never a page holding only its heading.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWNEXTNX.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "nextnext.rpt".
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
       01  D1 TYPE DETAIL NEXT GROUP NEXT PAGE.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(2) VALUE "D1".
              10 COLUMN 6 PIC 9 SOURCE K.
       01  TYPE CONTROL FOOTING K LINE NEXT PAGE.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(2) VALUE "CF".
              10 COLUMN 6 PIC 9 SOURCE K.
       01  TYPE CONTROL FOOTING FINAL.
           05 LINE NEXT PAGE.
              10 COLUMN 3 PIC X(5) VALUE "FINAL".
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R.
           GENERATE D1.
           MOVE 2 TO K.
           GENERATE D1.
           GENERATE D1.
           TERMINATE R.
           CLOSE PRT.
           STOP RUN.
