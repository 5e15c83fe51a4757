       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCROSS.
      * PERFORM ranges over two USE BEFORE REPORTING sections, run from
      * the final footing's declarative: sections, paragraphs of one
      * through a paragraph of the next, from the performing section on
      * into the next, and TIMES; each returns after its PERFORM and the
      * performing section goes on. The main procedures perform
      * paragraphs of the report declaratives by their names.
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
       D-F SECTION.
           USE BEFORE REPORTING FT.
       D-F-P1.
           DISPLAY 'F1'.
           PERFORM D-A THRU D-B.
           DISPLAY 'F1 BACK A-B'.
           PERFORM D-A-P2 THRU D-B-P1 2 TIMES.
           DISPLAY 'F1 BACK A2-B1'.
           PERFORM D-F-P3 THRU D-A-P1.
           DISPLAY 'F1 BACK F3-A1'.
       D-F-P2.
           DISPLAY 'F2'.
       D-F-P3.
           DISPLAY 'F3'.
       D-A SECTION.
           USE BEFORE REPORTING DL.
       D-A-P1.
           DISPLAY 'A1 ' I.
       D-A-P2.
           DISPLAY 'A2'.
       D-B SECTION.
           USE BEFORE REPORTING DL2.
       D-B-P1.
           DISPLAY 'B1'.
       D-B-P2.
           DISPLAY 'B2'.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           MOVE 1 TO I.
           GENERATE DL.
           MOVE 2 TO I.
           GENERATE DL2.
           TERMINATE RPT.
           CLOSE RPF.
           DISPLAY 'MAIN'.
           PERFORM D-A-P1.
           PERFORM D-A-P2 THRU D-B-P1.
           PERFORM D-F-P2 OF D-F.
           DISPLAY 'END'.
           STOP RUN.
