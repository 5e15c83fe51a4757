       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCDPROGS.
      * Report declaratives of several programs: this one, a nested
      * program and a dynamically called one each reach their own
      * sections.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 60.
       01  OUTER-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "OUT".
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-OUTER SECTION.
           USE BEFORE REPORTING OUTER-D.
       D-OUTER-P.
           DISPLAY "D-OUTER".
       END DECLARATIVES.
       MAIN SECTION.
       M-P.
           OPEN OUTPUT F1.
           INITIATE R1.
           GENERATE OUTER-D.
           CALL "INNER".
           CALL "RCDCALLEE".
           GENERATE OUTER-D.
           TERMINATE R1.
           CLOSE F1.
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F2 ASSIGN TO "f2.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F2 REPORT IS R2.
       REPORT SECTION.
       RD  R2 PAGE LIMIT 60.
       01  INNER-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "INN".
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-INNER SECTION.
           USE BEFORE REPORTING INNER-D.
       D-INNER-P.
           DISPLAY "D-INNER".
       END DECLARATIVES.
       INNER-MAIN SECTION.
       I-P.
           OPEN OUTPUT F2.
           INITIATE R2.
           GENERATE INNER-D.
           TERMINATE R2.
           CLOSE F2.
           GOBACK.
       END PROGRAM INNER.
       END PROGRAM RCDPROGS.
