      * GROUP INDICATE: an item printed on the first DETAIL after a
      * control break and on the first DETAIL of each page.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWGRPIND.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "groupind.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  DEPT  PIC X(4).
       01  I     PIC 99.
       REPORT SECTION.
       RD  R1 CONTROL IS DEPT PAGE LIMIT 6 HEADING 1 FIRST DETAIL 2.
       01  TYPE PAGE HEADING LINE 1.
           05 COLUMN 1 PIC X(4) VALUE "DEPT".
           05 COLUMN 7 PIC X(4) VALUE "ITEM".
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(4) SOURCE DEPT GROUP INDICATE.
           05 COLUMN 7 PIC Z9 SOURCE I.
           05 COLUMN 10 PIC X(2) VALUE "GI" GROUP INDICATE.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 9
              IF I < 8 MOVE "TOYS" TO DEPT ELSE MOVE "FOOD" TO DEPT
              END-IF
              GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
