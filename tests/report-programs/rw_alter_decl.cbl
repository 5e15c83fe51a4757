       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWALTER.
      * An ALTER in a USE BEFORE REPORTING procedure changes the GO TO
      * of the main procedures that the run reaches after the GENERATE.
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
           ALTER M2 TO PROCEED TO M4.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           TERMINATE RPT.
           CLOSE RPF.
       M2.
           GO TO M3.
       M3.
           DISPLAY 'M3'.
           STOP RUN.
       M4.
           DISPLAY 'M4'.
           STOP RUN.
