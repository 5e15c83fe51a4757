       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWNOTOPN.
      * GENERATE before the report file is opened stops the run.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "notopen.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20.
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 1 PIC X(4) VALUE "LINE".
       PROCEDURE DIVISION.
       MAIN-P.
           INITIATE R1.
           GENERATE DL.
           DISPLAY "NOT REACHED".
           STOP RUN.
