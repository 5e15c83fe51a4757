      * SOURCE of COMP-1 and COMP-2 items into numeric-edited and numeric
      * report items: the report prints what MOVE to the same pictures
      * gives (DISPLAYed beside it).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLTSRC.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "flt.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  F1 COMP-1.
       01  F2 COMP-2.
       01  E1 PIC -ZZ9.99.
       01  E2 PIC ZZ,ZZ9.999-.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC -ZZ9.99 SOURCE F1.
           05 COLUMN 10 PIC ZZ,ZZ9.999- SOURCE F2.
           05 COLUMN 25 PIC 999 SOURCE F2.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           MOVE 12.5 TO F1 MOVE -1234.5678 TO F2.
           GENERATE DL.
           MOVE F1 TO E1 MOVE F2 TO E2 DISPLAY E1 "|" E2.
           MOVE -3.25 TO F1 MOVE 0.0005 TO F2.
           GENERATE DL.
           MOVE F1 TO E1 MOVE F2 TO E2 DISPLAY E1 "|" E2.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
