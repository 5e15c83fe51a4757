       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCDLINES.
      * Line and element records: LINE and COLUMN numbers, element
      * kinds, pictures, source types, SUM feed flags and descriptors.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  X        PIC X(5) VALUE "HELLO".
       01  GRP.
           05  G1   PIC XX VALUE "G1".
           05  G2   PIC XX VALUE "G2".
       01  PK       PIC S9(5) COMP-3 VALUE 123.
       01  AMT      PIC 9(3) VALUE 10.
       01  CTL      PIC XX VALUE "K1".
       REPORT SECTION.
       RD  R1 CONTROL IS CTL PAGE LIMIT 50.
       01  TYPE PAGE HEADING.
           05  LINE 5.
               10  COLUMN 10 PIC X(5) SOURCE X.
               10  COLUMN PLUS 3 PIC ZZ9 SOURCE PAGE-COUNTER.
           05  LINE PLUS 2.
               10  COLUMN 1 PIC ZZ9 SOURCE LINE-COUNTER.
       01  DETAIL-1 TYPE DETAIL.
           05  LINE 7 ON NEXT PAGE.
               10  COLUMN 1 PIC X(4) SOURCE GRP.
               10  COLUMN 10 PIC 9(5) SOURCE PK.
               10  D1-AMT COLUMN 20 PIC 9(3) SOURCE AMT.
               10  COLUMN 30 PIC XX SOURCE CTL.
           05  LINE PLUS 1.
       01  DETAIL-2 TYPE DETAIL.
           05  LINE 3 COLUMN 10 PIC X(5) SOURCE X.
       01  TYPE CONTROL FOOTING CTL.
           05  LINE PLUS 1.
               10  CF-AMT COLUMN 1 PIC ZZZ9 SUM AMT.
       01  TYPE CONTROL FOOTING FINAL.
           05  LINE PLUS 1.
               10  COLUMN 1 PIC ZZZ9 SUM CF-AMT.
               10  COLUMN 10 PIC ZZZ9 SUM AMT.
               10  COLUMN 20 PIC X(5) VALUE "TOTAL".
               10  COLUMN 30 PIC 9(3) COUNT OF DETAIL-1.
       PROCEDURE DIVISION.
           OPEN OUTPUT F1.
           INITIATE R1.
           GENERATE DETAIL-1.
           MOVE "WORLD" TO X.
           MOVE 20 TO AMT.
           GENERATE DETAIL-2.
           GENERATE DETAIL-1.
           TERMINATE R1.
           CLOSE F1.
           STOP RUN.
