       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWDECLSUB.
      * Operands at places a USE BEFORE REPORTING procedure moves: the
      * detail's procedure sets TALLY, P and J. The detail shows TE(3) and
      * W(4:1) and adds AM(3) into its own SUM; the footing's SUM AM(J)
      * adds AM(2), as the accumulation follows the procedure; the
      * footing's SUM AM(K) adds the AM of the detail's K, also at the
      * break (AM(2) after the break on K), while its SOURCE TE(K) shows
      * the K of the group that ends.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT R ASSIGN TO "rwdeclsub.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD R REPORT IS RP.
       WORKING-STORAGE SECTION.
       01 TB VALUE "ABCDE". 05 TE PIC X OCCURS 5.
       01 AMTS VALUE "0102030405". 05 AM PIC 99 OCCURS 5.
       01 K PIC 9 VALUE 1.
       01 J PIC 9 VALUE 1.
       01 P PIC 9 VALUE 1.
       01 W PIC X(5) VALUE "VWXYZ".
       REPORT SECTION.
       RD RP CONTROLS ARE FINAL K PAGE LIMIT 40.
       01 DT TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC X SOURCE TE(TALLY).
          05 COLUMN 3 PIC X SOURCE W(P:1).
          05 COLUMN 5 PIC 999 SUM AM(TALLY).
          05 COLUMN 9 PIC 9 SOURCE K.
       01 CFK TYPE CONTROL FOOTING K LINE PLUS 1.
          05 COLUMN 1 PIC X(3) VALUE "CF ".
          05 COLUMN 5 PIC 999 SUM AM(K).
          05 COLUMN 9 PIC 999 SUM AM(J).
          05 COLUMN 13 PIC X SOURCE TE(K).
       01 TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC X(3) VALUE "FI ".
          05 COLUMN 5 PIC 999 SUM AM(K).
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION. USE BEFORE REPORTING DT.
       D1P. MOVE 3 TO TALLY. MOVE 4 TO P. MOVE 2 TO J.
       END DECLARATIVES.
       MAIN SECTION.
           OPEN OUTPUT R. INITIATE RP.
           MOVE 1 TO TALLY J P K. GENERATE DT.
           MOVE 1 TO TALLY J P K. GENERATE DT.
           MOVE 1 TO TALLY J P. MOVE 2 TO K. GENERATE DT.
           TERMINATE RP. CLOSE R.
           STOP RUN.
