       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWTWO.
      * Two reports on two files, generated in turn: each keeps its own
      * page heading, counters and total.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "first.rpt".
           SELECT F2 ASSIGN TO "second.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       FD  F2 REPORT IS R2.
       WORKING-STORAGE SECTION.
       01  N           PIC 99.
       REPORT SECTION.
       RD  R1 CONTROL IS FINAL
           PAGE LIMIT 20 HEADING 1 FIRST DETAIL 3.
       01  TYPE PAGE HEADING LINE 1.
           05  COLUMN 1 PIC X(5) VALUE "FIRST".
       01  D1 TYPE DETAIL LINE PLUS 1.
           05  COLUMN 1 PIC Z9 SOURCE N.
           05  COLUMN 4 PIC Z9 SOURCE LINE-COUNTER.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 1.
           05  COLUMN 1 PIC ZZ9 SUM N.
       RD  R2 CONTROL IS FINAL
           PAGE LIMIT 20 HEADING 2 FIRST DETAIL 4.
       01  TYPE PAGE HEADING LINE 2.
           05  COLUMN 3 PIC X(6) VALUE "SECOND".
       01  D2 TYPE DETAIL LINE PLUS 2.
           05  COLUMN 3 PIC Z9 SOURCE N.
           05  COLUMN 6 PIC Z9 SOURCE LINE-COUNTER.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 2.
           05  COLUMN 3 PIC ZZ9 SUM N.
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT F1 F2.
           INITIATE R1 R2.
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 3
               GENERATE D1
               GENERATE D2
           END-PERFORM.
           TERMINATE R1 R2.
           CLOSE F1 F2.
           STOP RUN.
