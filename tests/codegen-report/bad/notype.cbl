       IDENTIFICATION DIVISION.
       PROGRAM-ID. NOTYPE.
      * A report group names its kind with TYPE; one without it is never
      * printed and has no storage to DISPLAY.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 60.
       01  R1-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "R1D".
       01  U2.
       PROCEDURE DIVISION.
           OPEN OUTPUT F1.
           INITIATE R1.
           GENERATE R1-D.
           DISPLAY U2.
           TERMINATE R1.
           CLOSE F1.
           STOP RUN.
