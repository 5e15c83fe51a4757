       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWGO.
      * A GO TO from a USE BEFORE REPORTING procedure to the other
      * procedures cannot leave the function of the report declaratives.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPF ASSIGN TO "DRW".
       DATA DIVISION.
       FILE SECTION.
       FD RPF REPORT IS RPT.
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 0.
       REPORT SECTION.
       RD RPT.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-RW SECTION.
           USE BEFORE REPORTING DL.
       D-RW-P.
           GO TO M2.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           TERMINATE RPT.
           CLOSE RPF.
           STOP RUN.
       M2.
           DISPLAY 'M2'.
