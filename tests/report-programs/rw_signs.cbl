      * Signed numeric report items hold their sign where MOVE puts it
      * in the same item of WORKING-STORAGE: overpunched on the last
      * digit without SIGN clause, on the first with SIGN LEADING, in a
      * character of its own with SEPARATE (a group's SIGN reaching its
      * items); a report item read as a SOURCE and a SUM total added up
      * in its item are read by the same layout.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSIGNS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "signs.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  AMT  PIC S9(3).
       01  K    PIC X.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 30.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 1  PIC S9(3) SOURCE AMT.
              10 COLUMN 5  PIC S9(3) SIGN LEADING SOURCE AMT.
              10 COLUMN 9  PIC S9(3) SIGN TRAILING SEPARATE SOURCE AMT.
              10 DL-LS COLUMN 14 PIC S9(3) SIGN LEADING SEPARATE
                 SOURCE AMT.
              10 COLUMN 19 PIC S9(3) SOURCE DL-LS.
           05 LINE PLUS 1 SIGN IS LEADING SEPARATE.
              10 COLUMN 1 PIC S9(3) SOURCE AMT.
              10 COLUMN 6 PIC 9(3) SOURCE AMT.
       01  TYPE CONTROL FOOTING K.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC S9(4) SIGN TRAILING SEPARATE SUM AMT.
              10 COLUMN 7 PIC S9(4) SIGN LEADING SUM AMT.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           MOVE "A" TO K MOVE -123 TO AMT GENERATE DL.
           MOVE "A" TO K MOVE 45 TO AMT GENERATE DL.
           MOVE "B" TO K MOVE -200 TO AMT GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
