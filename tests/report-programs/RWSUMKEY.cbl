       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUMKEY.
      * SUM of KN, part of the group control KG, in KG's own footing adds
      * each group's own digits after the break; two operands in a DETAIL
      * (A, KN) and with RESET ON FINAL; FINAL sums KN and G1's totals.
      * The program moves HIGH-VALUES to KG before TERMINATE: the last
      * footing and its USE BEFORE REPORTING procedure see Y4.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO RPTOUT ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01 REC.
          05 KG.
             10 KB PIC X.
             10 KN PIC 9.
          05 A PIC 9.
       01 I PIC 9.
       01 TAB VALUE "X11X22Y33Y44".
          05 TR PIC X(3) OCCURS 4.
       REPORT SECTION.
       RD R CONTROLS ARE FINAL KG PAGE LIMIT 40.
       01 D TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC X(2) SOURCE KG.
          05 COLUMN 4 PIC 9 SOURCE A.
          05 DS COLUMN 6 PIC 99 SUM A, KN.
       01 CG TYPE CONTROL FOOTING KG LINE PLUS 1.
          05 COLUMN 1 PIC X(2) VALUE "G=".
          05 COLUMN 3 PIC X(2) SOURCE KG.
          05 G1 COLUMN 6 PIC 99 SUM KN, A.
          05 G2 COLUMN 9 PIC 99 SUM KN A RESET ON FINAL.
       01 TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC X(2) VALUE "F=".
          05 COLUMN 3 PIC 999 SUM KN, G1.
          05 COLUMN 7 PIC 999 SUM G2, G1.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DG SECTION. USE BEFORE REPORTING CG.
       DG1. DISPLAY "DECL " KG.
       END DECLARATIVES.
       MAIN SECTION.
       M1.
           OPEN OUTPUT PRT INITIATE R
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4
              MOVE TR(I) TO REC
              GENERATE D
           END-PERFORM
           MOVE HIGH-VALUES TO KG
           TERMINATE R CLOSE PRT STOP RUN.
