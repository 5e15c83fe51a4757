       IDENTIFICATION DIVISION.
       PROGRAM-ID. CHNGFORMS.
      * NEXT GROUP of a CONTROL HEADING moves the group after it, at
      * the first GENERATE and at a control break. PLOUT: PLUS 2 on the
      * FINAL heading and PLUS 1 on the heading of K leave that many
      * lines below the heading. LNOUT: NEXT GROUP 6 starts the next
      * group on line 6, on this page when the heading ends above it,
      * else on the next page. NPOUT: NEXT PAGE on both headings puts
      * the group after each on the next page, with the page footing
      * and page heading between.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PLF ASSIGN TO PLOUT.
           SELECT LNF ASSIGN TO LNOUT.
           SELECT NPF ASSIGN TO NPOUT.
       DATA DIVISION.
       FILE SECTION.
       FD  PLF REPORT IS RPL.
       FD  LNF REPORT IS RLN.
       FD  NPF REPORT IS RNP.
       WORKING-STORAGE SECTION.
       01  N PIC 99 VALUE 0.
       01  K PIC 9 VALUE 0.
       REPORT SECTION.
       RD  RPL CONTROLS ARE FINAL K PAGE LIMIT 40 LINES HEADING 1
           FIRST DETAIL 3.
       01  TYPE PAGE HEADING.
           05  LINE 1 COLUMN 1 PIC X(2) VALUE "PA".
       01  TYPE CONTROL HEADING FINAL NEXT GROUP PLUS 2.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "CHF".
       01  TYPE CONTROL HEADING K NEXT GROUP PLUS 1.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CH".
           05  COLUMN 4 PIC 9 SOURCE K.
       01  DP TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "DE".
           05  COLUMN 4 PIC 99 SOURCE N.
       01  TYPE CONTROL FOOTING K.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CF".
           05  COLUMN 4 PIC 9 SOURCE K.
       RD  RLN CONTROL IS K PAGE LIMIT 12 LINES HEADING 1
           FIRST DETAIL 3 LAST DETAIL 8 FOOTING 10.
       01  TYPE PAGE HEADING.
           05  LINE 1 COLUMN 1 PIC X(2) VALUE "PB".
       01  TYPE CONTROL HEADING K NEXT GROUP 6.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CH".
           05  COLUMN 4 PIC 9 SOURCE K.
       01  DL TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "DE".
           05  COLUMN 4 PIC 99 SOURCE N.
       01  TYPE CONTROL FOOTING K.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CF".
           05  COLUMN 4 PIC 9 SOURCE K.
       RD  RNP CONTROLS ARE FINAL K PAGE LIMIT 10 LINES HEADING 1
           FIRST DETAIL 3 LAST DETAIL 7 FOOTING 8.
       01  TYPE PAGE HEADING.
           05  LINE 1 COLUMN 1 PIC X(2) VALUE "PC".
       01  TYPE CONTROL HEADING FINAL NEXT GROUP NEXT PAGE.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "CHF".
       01  TYPE CONTROL HEADING K NEXT GROUP NEXT PAGE.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CH".
           05  COLUMN 4 PIC 9 SOURCE K.
       01  DN TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "DE".
           05  COLUMN 4 PIC 99 SOURCE N.
       01  TYPE CONTROL FOOTING K.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CF".
           05  COLUMN 4 PIC 9 SOURCE K.
       01  TYPE PAGE FOOTING.
           05  LINE 10 COLUMN 1 PIC X(2) VALUE "PF".
           05  COLUMN 3 PIC 9 SOURCE PAGE-COUNTER.
       PROCEDURE DIVISION.
           OPEN OUTPUT PLF LNF NPF
           INITIATE RPL RLN RNP
           PERFORM 6 TIMES
             ADD 1 TO N
             DIVIDE N BY 2 GIVING K
             GENERATE DP
             GENERATE DL
             IF N > 3
               GENERATE DN
             END-IF
           END-PERFORM
           TERMINATE RPL RLN RNP
           CLOSE PLF LNF NPF
           STOP RUN.
