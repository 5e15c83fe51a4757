      * OCCURS n STEP s on printable items: a literal repeated, and a
      * table SOURCE whose occurrences are printed one by one.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWOCCURS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "occurs.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  MONTHS.
           05 M-AMT PIC 9(3) OCCURS 4.
       01  NAMES PIC X(12) VALUE "JANFEBMARAPR".
       01  NAME-TAB REDEFINES NAMES.
           05 M-NAME PIC X(3) OCCURS 4.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20.
       01  TYPE PAGE HEADING LINE 1.
           05 COLUMN 1 PIC X(5) VALUE "MONTH".
           05 COLUMN 8 PIC X(3) SOURCE M-NAME OCCURS 4 STEP 6.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(5) VALUE "-----".
           05 COLUMN 7 PIC ZZ9 SOURCE M-AMT OCCURS 4 STEP 6.
           05 COLUMN 32 PIC X VALUE "|" OCCURS 2 STEP 2.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           MOVE 5 TO M-AMT (1) MOVE 40 TO M-AMT (2)
           MOVE 300 TO M-AMT (3) MOVE 0 TO M-AMT (4).
           INITIATE R1.
           GENERATE DL.
           MOVE 7 TO M-AMT (4).
           GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
