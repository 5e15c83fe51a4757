       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCDCALLEE.
      * A dynamically called program with report declaratives of its own.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F3 ASSIGN TO "f3.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F3 REPORT IS R3.
       REPORT SECTION.
       RD  R3 PAGE LIMIT 60.
       01  CALLEE-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "CAL".
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-CALLEE SECTION.
           USE BEFORE REPORTING CALLEE-D.
       D-CALLEE-P.
           DISPLAY "D-CALLEE".
       END DECLARATIVES.
       CALLEE-MAIN SECTION.
       C-P.
           OPEN OUTPUT F3.
           INITIATE R3.
           GENERATE CALLEE-D.
           TERMINATE R3.
           CLOSE F3.
           GOBACK.
