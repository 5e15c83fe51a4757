       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWDECLREG.
      * The registers TALLY and RETURN-CODE as SOURCE and SUM operands of
      * a detail whose USE BEFORE REPORTING procedure sets them: the line
      * and the totals take the values the procedure left, as they do for
      * the data item N. The main procedures move 1, 3; the procedure
      * moves 2 to each before the line is presented; SUM adds 2 + 2.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO RPTOUT.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01 N PIC 9(5).
       REPORT SECTION.
       RD R CONTROL FINAL PAGE LIMIT 20.
       01 D TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(5) SOURCE N.
          05 COLUMN 7 PIC 9(5) SOURCE TALLY.
          05 COLUMN 13 PIC -9(4) SOURCE RETURN-CODE.
          05 COLUMN 19 PIC 9(5) SUM N.
          05 COLUMN 25 PIC 9(5) SUM TALLY.
          05 COLUMN 31 PIC -9(4) SUM RETURN-CODE.
       01 TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC 9(5) SUM TALLY.
          05 COLUMN 7 PIC -9(4) SUM RETURN-CODE.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DS SECTION. USE BEFORE REPORTING D.
       DP. MOVE 2 TO N TALLY RETURN-CODE.
       END DECLARATIVES.
       MS SECTION.
       M1. OPEN OUTPUT PRT INITIATE R
           MOVE 1 TO N TALLY RETURN-CODE
           GENERATE D
           MOVE 3 TO N TALLY RETURN-CODE
           GENERATE D
           TERMINATE R CLOSE PRT
           MOVE 0 TO RETURN-CODE
           STOP RUN.
