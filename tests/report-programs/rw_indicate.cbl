       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWIND.
      * GROUP INDICATE prints the department on the first detail, after
      * a control break and after a page change only; PRESENT WHEN
      * picks one of two texts by the amount.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "indicate.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  TAB-VALUES  PIC X(30) VALUE
           "A0010A0500A0020A0030B0900B0040".
       01  TAB REDEFINES TAB-VALUES.
           05  T-ROW OCCURS 6.
               10  T-DEPT PIC X.
               10  T-AMT  PIC 9(4).
       01  IX          PIC 9.
       01  DEPT        PIC X.
       01  AMT         PIC 9(4).
       REPORT SECTION.
       RD  R1 CONTROL IS DEPT
           PAGE LIMIT 6
           HEADING 1
           FIRST DETAIL 2
           LAST DETAIL 4.
       01  TYPE PAGE HEADING LINE 1.
           05  COLUMN 1 PIC X(4) VALUE "DEPT".
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 1 PIC X SOURCE DEPT GROUP INDICATE.
           05  COLUMN 3 PIC ZZZ9 SOURCE AMT.
           05  COLUMN 8 PIC X(5) VALUE "LARGE" PRESENT WHEN AMT > 100.
           05  COLUMN 8 PIC X(5) VALUE "small" PRESENT WHEN AMT <= 100.
       01  TYPE CONTROL FOOTING DEPT LINE PLUS 1.
           05  COLUMN 1 PIC X(3) VALUE "END".
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           PERFORM VARYING IX FROM 1 BY 1 UNTIL IX > 6
               MOVE T-DEPT (IX) TO DEPT
               MOVE T-AMT (IX) TO AMT
               GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
