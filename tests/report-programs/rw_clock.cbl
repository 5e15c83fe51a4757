       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCLOCK.
      * The page heading shows the run's date and time of day.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "clock.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20 HEADING 1 FIRST DETAIL 2.
       01  TYPE PAGE HEADING LINE 1.
           05  COLUMN 1 PIC X(8) SOURCE CURRENT-DATE.
           05  COLUMN 10 PIC X(8) SOURCE TIME-OF-DAY.
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 1 PIC X(4) VALUE "LINE".
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           GENERATE DL.
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
