       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWOVER.
      * An item that ends past the record length stops the run.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "overflow.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1
           RECORD CONTAINS 20 CHARACTERS.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20.
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 15 PIC X(10) VALUE "TOO LONG..".
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           GENERATE DL.
           DISPLAY "NOT REACHED".
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
