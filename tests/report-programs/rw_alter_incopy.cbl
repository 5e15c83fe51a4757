       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWALTIN.
      * ALTER statements that run in the copies a USE BEFORE REPORTING
      * procedure performs hold for the main procedures' GO TOs, and a
      * copied GO TO altered to its own section starts that section's
      * copy again: CNT=00101022 K=3.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRTF ASSIGN TO PRTOUT ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRTF REPORT IS RP.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9(8) VALUE 0.
       01 K PIC 9 VALUE 0.
       REPORT SECTION.
       RD RP.
       01 DL TYPE DETAIL.
          05 LINE PLUS 1 COLUMN 1 PIC 9(8) SOURCE CNT.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DS1 SECTION.
           USE BEFORE REPORTING DL.
       DP1.
           PERFORM B1 THRU B2.
           PERFORM LOOPS.
       END DECLARATIVES.
       MAIN SECTION.
       M0.
           OPEN OUTPUT PRTF
           INITIATE RP
           PERFORM A5 THRU A7
           GENERATE DL
           PERFORM A5 THRU A7
           MOVE 0 TO K
           PERFORM LOOPS
           TERMINATE RP
           CLOSE PRTF
           DISPLAY 'CNT=' CNT ' K=' K
           STOP RUN.
       MAINX SECTION.
       A5.
           GO TO A6.
       A6.
           ADD 1000 TO CNT.
       A7.
           ADD 10 TO CNT.
       B1.
           ALTER A5 TO PROCEED TO A7.
       B2.
           ADD 100000 TO CNT.
       LOOPS SECTION.
       L1.
           ADD 1 TO K.
           IF K < 3
               ALTER L2 TO PROCEED TO LOOPS
           ELSE
               ALTER L2 TO PROCEED TO L3.
       L2.
           GO TO L3.
       L3.
           ADD 1 TO CNT.
