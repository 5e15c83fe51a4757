       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCHAIN.
      * PERFORM ranges from a USE BEFORE REPORTING procedure over later
      * ones and the sections without USE between them: each section's
      * end goes on into the next while the range ends further on, and
      * returns to the report writer when the report writer ran it.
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
       RD RPT CONTROL IS FINAL.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       01 DL2 TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC X(3) VALUE 'TWO'.
       01 DL3 TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC X(5) VALUE 'THREE'.
       01 FT TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC X(3) VALUE 'END'.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-F SECTION.
           USE BEFORE REPORTING FT.
       D-F-P.
           DISPLAY 'F'.
           PERFORM D-A THRU D-C-P.
           DISPLAY 'F BACK'.
           PERFORM D-B THRU D-BX-P.
           DISPLAY 'F BACK B'.
       D-A SECTION.
           USE BEFORE REPORTING DL.
       D-A-P.
           DISPLAY 'A'.
       D-AX SECTION.
       D-AX-P.
           DISPLAY 'AX'.
       D-B SECTION.
           USE BEFORE REPORTING DL2.
       D-B-P.
           DISPLAY 'B'.
       D-BX SECTION.
       D-BX-P.
           DISPLAY 'BX'.
       D-C SECTION.
           USE BEFORE REPORTING DL3.
       D-C-P.
           DISPLAY 'C'.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           GENERATE DL2.
           GENERATE DL3.
           TERMINATE RPT.
           CLOSE RPF.
           DISPLAY 'END'.
           STOP RUN.
