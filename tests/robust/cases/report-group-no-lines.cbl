       IDENTIFICATION DIVISION.
       PROGRAM-ID. RGNOLN.
      * A report group without lines named as an operand: refused with
      * a diagnostic at the group (it was an internal error), while
      * GENERATE of it is still built.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN "rgnoln.out".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT R.
       WORKING-STORAGE SECTION.
       01 AMT PIC 999 VALUE 300.
       REPORT SECTION.
       RD  R PAGE 30.
       01 DETB DETAIL.
       PROCEDURE DIVISION.
           DISPLAY DETB
           STOP RUN.
