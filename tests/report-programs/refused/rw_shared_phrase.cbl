       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWPHRASE.
      * A PERFORM within an exception phrase of a range that a USE
      * BEFORE REPORTING procedure performs: the copy of the range for
      * the report declaratives shares it with the range itself.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPF ASSIGN TO "DRW".
       DATA DIVISION.
       FILE SECTION.
       FD RPF REPORT IS RPT.
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 0.
       01 X PIC 9 VALUE 9.
       REPORT SECTION.
       RD RPT.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-RW SECTION.
           USE BEFORE REPORTING DL.
       D-RW-P.
           PERFORM P.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           TERMINATE RPT.
           CLOSE RPF.
           STOP RUN.
       P.
           ADD 1 TO X ON SIZE ERROR PERFORM Q END-ADD.
       Q.
           DISPLAY 'Q'.
