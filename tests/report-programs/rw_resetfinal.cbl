      * SUM ... RESET ON: a running total in the minor footing that is
      * cleared only when the major control breaks (RESET ON K1) or
      * never before the end of the report (RESET ON FINAL).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RESETFIN.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "resetfin.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  K1 PIC 9.
       01  K2 PIC 9.
       01  AMT PIC 99.
       01  I PIC 99.
       REPORT SECTION.
       RD  R1 CONTROLS ARE FINAL K1 K2 PAGE LIMIT 40.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC 9 SOURCE K1.
           05 COLUMN 3 PIC 9 SOURCE K2.
           05 COLUMN 5 PIC Z9 SOURCE AMT.
       01  TYPE CONTROL FOOTING K2 LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "K2:".
           05 COLUMN 5 PIC ZZ9 SUM AMT.
           05 COLUMN 9 PIC ZZ9 SUM AMT RESET ON K1.
           05 COLUMN 13 PIC ZZ9 SUM AMT RESET ON FINAL.
       01  TYPE CONTROL FOOTING K1 LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "K1:".
           05 COLUMN 5 PIC ZZ9 SUM AMT.
           05 COLUMN 13 PIC ZZ9 SUM AMT RESET ON FINAL ROUNDED.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "FI:".
           05 COLUMN 5 PIC ZZ9 SUM AMT.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 6
               DIVIDE I BY 4 GIVING K1
               DIVIDE I BY 2 GIVING K2
               MOVE I TO AMT
               GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
