       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCDRECS.
      * Report control records of four reports: the PAGE LIMIT numbers,
      * the group lists by kind, CONTROL entries, NEXT GROUP, FINAL,
      * record lengths, and the four report writer statements.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.out".
           SELECT F2 ASSIGN TO "f2.out".
           SELECT F3 ASSIGN TO "f3.out".
           SELECT F4 ASSIGN TO "f4.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 RECORD CONTAINS 132 CHARACTERS REPORT IS R1.
       FD  F2 REPORT IS R2.
       01  F2-REC.
           05  F2-TEXT PIC X(80).
       FD  F3 REPORT IS R3.
       FD  F4 REPORT IS R4.
       WORKING-STORAGE SECTION.
       01  A        PIC XX VALUE "AA".
       01  B        PIC X(3) VALUE "BBB".
       01  W-NUM    PIC 9(3).
       REPORT SECTION.
       RD  R1 CONTROLS ARE A B
           PAGE LIMIT 60 HEADING 1 FIRST DETAIL 5.
       01  R1-D1 TYPE DETAIL NEXT GROUP NEXT PAGE.
           05  LINE 1 COLUMN 1 PIC XX SOURCE A.
       01  R1-D2 TYPE DETAIL NEXT GROUP 3.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) SOURCE B.
       01  TYPE CONTROL FOOTING FINAL.
           05  LINE PLUS 1 COLUMN 1 PIC 9(3) COUNT OF R1-D1.
       01  R1-CFA TYPE CONTROL FOOTING A.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "CFA".
       RD  R2 LINE LIMIT 100.
       01  R2-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "R2D".
       RD  R3 LINE LIMIT 100.
       01  R3-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "R3D".
       RD  R4 CONTROL IS FINAL.
       01  R4-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "R4D".
       PROCEDURE DIVISION.
           OPEN OUTPUT F1 F2 F3 F4.
           INITIATE R1 R2 R3 R4.
           MOVE LINE-COUNTER OF R1 TO W-NUM.
           DISPLAY "LINE-COUNTER " W-NUM.
           MOVE PAGE-COUNTER OF R1 TO W-NUM.
           DISPLAY "PAGE-COUNTER " W-NUM.
           GENERATE R1-D1.
           MOVE "XY" TO A.
           GENERATE R1.
           GENERATE R2-D.
           GENERATE R3-D.
           GENERATE R4-D.
           TERMINATE R1 R2.
           CLOSE F1 F2 F3 F4.
           STOP RUN.
