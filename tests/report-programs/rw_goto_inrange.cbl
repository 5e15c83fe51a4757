       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWGOIN.
      * A USE BEFORE REPORTING section with GO TO among its paragraphs,
      * run by the report writer and performed from the main procedures
      * (which run a copy of it): the GO TO stays within the declaratives.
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
           DISPLAY 'D-RW-P ' I.
           GO TO D-RW-R.
       D-RW-Q.
           DISPLAY 'SKIPPED'.
       D-RW-R.
           DISPLAY 'D-RW-R ' I.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           MOVE 1 TO I.
           GENERATE DL.
           MOVE 2 TO I.
           PERFORM D-RW.
           PERFORM D-RW-P THRU D-RW-R.
           TERMINATE RPT.
           CLOSE RPF.
           DISPLAY 'END'.
           STOP RUN.
