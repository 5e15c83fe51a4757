      * Page fit with a two-line DETAIL, a control heading and a control
      * footing with NEXT GROUP PLUS 1, between FIRST DETAIL 3, LAST
      * DETAIL 8 and FOOTING 10, and a PAGE FOOTING on line 11.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAGEGRP.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "pagegrp.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  K PIC 9.
       01  I PIC 99.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 12 HEADING 1 FIRST DETAIL 3
           LAST DETAIL 8 FOOTING 10.
       01  TYPE PAGE HEADING.
           05 LINE 1.
              10 COLUMN 1 PIC X(4) VALUE "PAGE".
              10 COLUMN 6 PIC Z9 SOURCE PAGE-COUNTER.
       01  TYPE CONTROL HEADING K LINE PLUS 1.
           05 COLUMN 1 PIC XX VALUE "K=".
           05 COLUMN 3 PIC 9 SOURCE K.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC 99 SOURCE I.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(3) VALUE "---".
       01  TYPE CONTROL FOOTING K LINE PLUS 1 NEXT GROUP PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "SUM".
           05 COLUMN 5 PIC ZZ9 SUM I.
       01  TYPE PAGE FOOTING LINE 11.
           05 COLUMN 1 PIC X(3) VALUE "END".
           05 COLUMN 5 PIC Z9 SOURCE PAGE-COUNTER.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
               DIVIDE I BY 3 GIVING K
               GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
