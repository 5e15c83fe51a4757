       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCTL.
      * Control breaks: a heading and a footing per department, the
      * department total summed from the details and the final total
      * summed from the department totals, each amount counted once.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "control.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  TAB-VALUES  PIC X(25) VALUE "A0010A0020A0030B0100B0200".
       01  TAB REDEFINES TAB-VALUES.
           05  T-ROW OCCURS 5.
               10  T-DEPT PIC X.
               10  T-AMT  PIC 9(4).
       01  IX          PIC 9.
       01  DEPT        PIC X.
       01  AMT         PIC 9(4).
       REPORT SECTION.
       RD  R1 CONTROLS ARE FINAL DEPT
           PAGE LIMIT 30.
       01  TYPE CONTROL HEADING DEPT LINE PLUS 1.
           05  COLUMN 1 PIC X(5) VALUE "DEPT ".
           05  COLUMN 6 PIC X SOURCE DEPT.
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 3 PIC X SOURCE DEPT.
           05  COLUMN 5 PIC ZZZ9 SOURCE AMT.
       01  TYPE CONTROL FOOTING DEPT LINE PLUS 1.
           05  COLUMN 1 PIC X(5) VALUE "TOTAL".
           05  DEPT-TOT COLUMN 10 PIC ZZZZ9 SUM AMT.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 2.
           05  COLUMN 1 PIC X(5) VALUE "GRAND".
           05  COLUMN 10 PIC ZZZZ9 SUM DEPT-TOT.
       PROCEDURE DIVISION.
       MAIN-P.
           MOVE TAB-VALUES TO TAB.
           OPEN OUTPUT RPT.
           INITIATE R1.
           PERFORM VARYING IX FROM 1 BY 1 UNTIL IX > 5
               MOVE T-DEPT (IX) TO DEPT
               MOVE T-AMT (IX) TO AMT
               GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
