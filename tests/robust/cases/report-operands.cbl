      * SUM adds up numeric items, and SOURCE moves a value: a SUM of
      * a literal, a function or an expression, and a SOURCE of NULL,
      * also under GROUP INDICATE, are refused at the operand.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWOPS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "rwops.out".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 3.
       REPORT SECTION.
       RD  R CONTROLS ARE FINAL.
       01 D TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
          05 COLUMN 10 PIC X(4) SOURCE NULL GROUP INDICATE.
          05 COLUMN 20 PIC X(4) SOURCE NULLS.
       01 TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC 9(6) SUM 5.
          05 COLUMN 10 PIC 9(6) SUM FUNCTION PI.
          05 COLUMN 20 PIC 9(6) SUM I + 1.
          05 COLUMN 30 PIC 9(6) SUM ZERO.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT
           INITIATE R
           GENERATE D
           TERMINATE R
           CLOSE PRT
           STOP RUN.
