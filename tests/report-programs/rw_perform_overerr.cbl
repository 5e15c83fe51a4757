       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWOVERR.
      * A PERFORM range from one USE BEFORE REPORTING section to another
      * over a USE AFTER ERROR section between them runs that section's
      * paragraphs too, performed from a report declarative and from the
      * main procedures.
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
       01 FT TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC X(3) VALUE 'END'.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-A SECTION.
           USE BEFORE REPORTING DL.
       D-A-P1.
           DISPLAY 'A1'.
       D-A-P2.
           DISPLAY 'A2'.
       D-E SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON RPF.
       D-E-P1.
           DISPLAY 'E1'.
       D-C SECTION.
           USE BEFORE REPORTING DL2.
       D-C-P1.
           DISPLAY 'C1'.
       D-C-P2.
           DISPLAY 'C2'.
       D-B SECTION.
           USE BEFORE REPORTING FT.
       D-B-P1.
           DISPLAY 'B1'.
           PERFORM D-A-P2 THRU D-C-P1.
           DISPLAY 'B BACK'.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           MOVE 1 TO I.
           GENERATE DL.
           TERMINATE RPT.
           CLOSE RPF.
           DISPLAY 'MAIN'.
           PERFORM D-A-P2 THRU D-C-P1.
           PERFORM D-E-P1.
           DISPLAY 'END'.
           STOP RUN.
