       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSTOPK.
      * A report stop after lines were written and a line displayed:
      * the displayed line comes out, the report keeps its lines.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "stopkeeps.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1
           RECORD CONTAINS 20 CHARACTERS.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20.
       01  OK TYPE DETAIL LINE PLUS 1.
           05  COLUMN 1 PIC X(5) VALUE "FIRST".
       01  BAD TYPE DETAIL LINE PLUS 1.
           05  COLUMN 15 PIC X(10) VALUE "TOO LONG..".
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           GENERATE OK.
           GENERATE OK.
           DISPLAY "BEFORE THE STOP" WITH NO ADVANCING.
           GENERATE BAD.
           DISPLAY "NOT REACHED".
           STOP RUN.
