       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWBOTH.
      * A section without USE after a USE BEFORE REPORTING and a USE
      * AFTER ERROR procedure is laid out with both: the section and its
      * paragraph are performed from each and from the main procedures.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPF ASSIGN TO "DRW".
           SELECT F ASSIGN TO "NOFILE.DAT" FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD RPF REPORT IS RPT.
       FD F.
       01 R PIC X(4).
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 0.
       01 FS PIC XX.
       REPORT SECTION.
       RD RPT.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-RW SECTION.
           USE BEFORE REPORTING DL.
       D-RW-P.
           DISPLAY 'RW'.
           PERFORM D-X.
           PERFORM D-X-P.
       D-ERR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON F.
       D-E.
           DISPLAY 'ERR ' FS.
           PERFORM D-X-P.
       D-X SECTION.
       D-X-P.
           DISPLAY 'X'.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           TERMINATE RPT.
           CLOSE RPF.
           OPEN INPUT F.
           PERFORM D-X.
           PERFORM D-X-P.
           DISPLAY 'END'.
           STOP RUN.
