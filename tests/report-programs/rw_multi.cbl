      * Two reports on one file: each keeps its own counters and page
      * layout, and their lines go to the file in the order written.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWMULTI.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "multi.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORTS ARE RA RB.
       WORKING-STORAGE SECTION.
       01  I   PIC 9.
       REPORT SECTION.
       RD  RA PAGE LIMIT 6 HEADING 1 FIRST DETAIL 3.
       01  TYPE PAGE HEADING LINE 1.
           05 COLUMN 1 PIC X(7) VALUE "RA PAGE".
           05 COLUMN 9 PIC 9 SOURCE PAGE-COUNTER OF RA.
       01  DA TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(2) VALUE "A-".
           05 COLUMN 3 PIC 9 SOURCE I.
           05 COLUMN 5 PIC 9 SOURCE LINE-COUNTER.
       RD  RB PAGE LIMIT 5.
       01  TYPE REPORT HEADING LINE 2.
           05 COLUMN 1 PIC X(9) VALUE "RB REPORT".
       01  DB TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(2) VALUE "B-".
           05 COLUMN 3 PIC 9 SOURCE I.
           05 COLUMN 5 PIC 9 SOURCE LINE-COUNTER.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE RA.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
              GENERATE DA
           END-PERFORM.
           TERMINATE RA.
           INITIATE RB.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2
              GENERATE DB
           END-PERFORM.
           TERMINATE RB.
           CLOSE PRT.
           STOP RUN.
