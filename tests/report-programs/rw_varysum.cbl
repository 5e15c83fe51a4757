      * SUM in the lines of a VARYING LINE clause: each line's total adds
      * the table element its counter selects, at every GENERATE of the
      * DETAIL whose SOURCE the element is.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARYSUM.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "varysum.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  TAB.
           05 AMT PIC 99 OCCURS 3.
       01  K PIC 9.
       REPORT SECTION.
       RD  R1 CONTROL IS FINAL PAGE LIMIT 30.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC Z9 SOURCE AMT (I) OCCURS 3 VARYING I STEP 4.
       01  TYPE CONTROL FOOTING FINAL.
           05 LINES PLUS 1 PLUS 1 PLUS 1 VARYING R.
              10 COLUMN 1 PIC 9 SOURCE R.
              10 COLUMN 3 PIC ZZ9 SUM AMT (R).
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           MOVE 1 TO AMT (1) MOVE 2 TO AMT (2) MOVE 3 TO AMT (3).
           GENERATE DL.
           MOVE 10 TO AMT (1) MOVE 20 TO AMT (2) MOVE 30 TO AMT (3).
           GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
