       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUPP.
      * USE BEFORE REPORTING with SUPPRESS: the details of zero amount
      * are left out, and the COUNT of the footing does not count them.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "suppress.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  TAB-VALUES  PIC X(20) VALUE "00120000003400000056".
       01  TAB REDEFINES TAB-VALUES.
           05  T-AMT  PIC 9(4) OCCURS 5.
       01  IX          PIC 9.
       01  AMT         PIC 9(4).
       REPORT SECTION.
       RD  R1 CONTROL IS FINAL
           PAGE LIMIT 20.
       01  DL TYPE DETAIL LINE PLUS 1.
           05  COLUMN 1 PIC X(4) VALUE "AMT ".
           05  COLUMN 5 PIC ZZZ9 SOURCE AMT.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 1.
           05  COLUMN 1 PIC X(6) VALUE "LINES ".
           05  COLUMN 7 PIC Z9 COUNT OF DL.
           05  COLUMN 10 PIC X(6) VALUE "TOTAL ".
           05  COLUMN 16 PIC ZZZZ9 SUM AMT.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-DL SECTION.
           USE BEFORE REPORTING DL.
       D-DL-P.
           IF AMT = ZERO
               SUPPRESS PRINTING
           END-IF.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           PERFORM VARYING IX FROM 1 BY 1 UNTIL IX > 5
               MOVE T-AMT (IX) TO AMT
               GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
