      * A CONTROL FOOTING line under PRESENT WHEN on the control: the
      * condition sees the value of the group that ends, and its SUM
      * item adds each amount once.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUMWHEN.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "sumwhen.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  K   PIC 9.
       01  AMT PIC 99.
       01  I   PIC 9.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 20.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC 99 SOURCE AMT.
       01  TYPE CONTROL FOOTING K.
           05 LINE PLUS 1 PRESENT WHEN K = 1.
              10 COLUMN 1 PIC X(3) VALUE "ONE".
              10 COLUMN 5 PIC ZZ9 SUM AMT.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC X(3) VALUE "ALL".
              10 COLUMN 5 PIC ZZ9 SUM AMT.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4
              COMPUTE K = (I + 1) / 2
              MOVE I TO AMT
              GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
