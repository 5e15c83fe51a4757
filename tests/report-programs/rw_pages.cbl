       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWPAGES.
      * Pages of ten lines: the page heading on line 3 with the page
      * number, details from line 5 to line 8, the page footing on
      * line 10; twelve details fill three pages.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "pages.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  N           PIC 99.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 10
           HEADING 3
           FIRST DETAIL 5
           LAST DETAIL 8
           FOOTING 9.
       01  TYPE PAGE HEADING LINE 3.
           05  COLUMN 1 PIC X(4) VALUE "PAGE".
           05  COLUMN 6 PIC Z9 SOURCE PAGE-COUNTER.
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 3 PIC X(4) VALUE "ITEM".
           05  COLUMN 8 PIC Z9 SOURCE N.
           05  COLUMN 11 PIC Z9 SOURCE LINE-COUNTER.
       01  TYPE PAGE FOOTING LINE 10.
           05  COLUMN 1 PIC X(7) VALUE "END OF ".
           05  COLUMN 8 PIC Z9 SOURCE PAGE-COUNTER.
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 12
               GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
