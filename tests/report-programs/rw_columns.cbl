      * Absolute and relative COLUMN clauses, COLUMN CENTER and RIGHT.
      * COLUMN PLUS n leaves n columns between the items.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCOLS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "columns.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  NAM PIC X(5) VALUE "ALPHA".
       01  AMT PIC S9(3)V99 VALUE -12.5.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 60.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 3 PIC X(5) SOURCE NAM.
              10 COLUMN PLUS 2 PIC ZZ9.99- SOURCE AMT.
              10 COLUMN PLUS 1 PIC X VALUE "*".
           05 LINE PLUS 1.
              10 COLUMN CENTER 10 PIC X(5) SOURCE NAM.
              10 COLUMN CENTER 20 PIC X(4) VALUE "ABCD".
              10 COLUMN RIGHT 30 PIC X(3) VALUE "XYZ".
              10 COLUMN PLUS 3 PIC 9 VALUE 7.
           05 LINE PLUS 2.
              10 COLUMN RIGHT 5 PIC X(5) VALUE "RIGHT".
              10 COLUMN LEFT 7 PIC X(4) VALUE "LEFT".
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           GENERATE DL.
           MOVE "BETA" TO NAM.
           MOVE 3 TO AMT.
           GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
