      * Numeric sources of every form printed into alphanumeric items of
      * a report line: each item takes the digits from the left and cuts
      * them at its right, as MOVE does.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMTEXT.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "numtext.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  B9    PIC S9(9) COMP VALUE -123456789.
       01  Z9    PIC S9(9) VALUE -123456789.
       01  Z19   PIC S9(19) VALUE -1234567890123456789.
       01  P19   PIC S9(19) COMP-3 VALUE 9876543210987654321.
       01  Z25   PIC 9(25) VALUE 1234567890123456789012345.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 10.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1  PIC X(2) SOURCE B9.
           05 COLUMN 4  PIC X(2) SOURCE Z9.
           05 COLUMN 7  PIC X(2) SOURCE Z19.
           05 COLUMN 10 PIC X(2) SOURCE P19.
           05 COLUMN 13 PIC X(2) SOURCE Z25.
           05 COLUMN 16 PIC X(22) SOURCE Z19.
           05 COLUMN 39 PIC X(30) SOURCE Z25.
           05 COLUMN 70 PIC X(12) SOURCE B9.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
