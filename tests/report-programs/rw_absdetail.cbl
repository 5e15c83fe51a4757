      * A DETAIL whose first line is absolute (LINE 4, below FIRST DETAIL
      * 3) keeps its line as the first body group of a page; its NEXT
      * GROUP PLUS 2 that the next group cannot follow on the page is
      * replaced by the page advance.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ABSDET.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "absdet.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  I PIC 99.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 8 HEADING 1 FIRST DETAIL 3 LAST DETAIL 7.
       01  TYPE PAGE HEADING LINE 1.
           05 COLUMN 1 PIC X(2) VALUE "PH".
           05 COLUMN 4 PIC 9 SOURCE PAGE-COUNTER.
       01  DA TYPE DETAIL NEXT GROUP PLUS 2.
           05 LINE 4.
              10 COLUMN 1 PIC X VALUE "A".
              10 COLUMN 3 PIC 99 SOURCE I.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(3) VALUE "---".
       01  DB TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X VALUE "B".
           05 COLUMN 3 PIC 99 SOURCE I.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
               GENERATE DA
               GENERATE DB
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
