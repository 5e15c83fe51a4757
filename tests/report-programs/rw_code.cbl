      * The CODE clause in each of its forms: its literal begins every
      * record of the report and the columns of a line follow it, so a
      * line of a 20-character record holds 18 characters after a code
      * of two.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCODE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT1 ASSIGN TO "code1.rpt".
           SELECT PRT2 ASSIGN TO "code2.rpt".
           SELECT PRT3 ASSIGN TO "code3.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT1 REPORT IS R1.
       FD  PRT2 REPORT IS R2.
       FD  PRT3 RECORD CONTAINS 20 CHARACTERS REPORT IS R3.
       WORKING-STORAGE SECTION.
       01  N PIC 99.
       REPORT SECTION.
       RD  R1 CODE "A1" PAGE LIMIT 10.
       01  TYPE PAGE HEADING LINE 1.
           05 COLUMN 1 PIC X(6) VALUE "REPORT".
           05 COLUMN 8 PIC X VALUE "1".
       01  D1 TYPE DETAIL LINE PLUS 1.
           05 COLUMN 3 PIC 99 SOURCE N.
       RD  R2 WITH CODE "B2" PAGE LIMIT 10.
       01  D2 TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(4) VALUE "TWO:".
           05 COLUMN 6 PIC 99 SOURCE N.
       RD  R3 CODE IS "C3".
       01  D3 TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(4) VALUE "FULL".
           05 COLUMN 9 PIC X(10) VALUE "ABCDEFGHIJ".
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT1 PRT2 PRT3.
           INITIATE R1 R2 R3.
           MOVE 7 TO N.
           GENERATE D1.
           GENERATE D2.
           MOVE 8 TO N.
           GENERATE D1.
           GENERATE D2.
           GENERATE D3.
           TERMINATE R1 R2 R3.
           CLOSE PRT1 PRT2 PRT3.
           STOP RUN.
