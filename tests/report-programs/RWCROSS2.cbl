       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWCROSS2.
      * Crossfooting: S5 sums S1 and S2, S7 sums S5 of the same footing,
      * F3 sums F1 and F2 of the FINAL footing; each is added before its
      * footing is presented, so the footing's procedure sees S5 (77 in
      * the second footing, which it suppresses), and the suppressed
      * footing's totals still roll into FINAL: 100 100 200 110 77.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "rwcross2.txt"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS RPT.
       WORKING-STORAGE SECTION.
       01  WK    PIC 99.
       01  WA    PIC 999.
       01  WB    PIC 999.
       01  WS5   PIC 999 VALUE 0.
       01  I     PIC 99.
       REPORT SECTION.
       RD  RPT CONTROLS ARE FINAL WK PAGE LIMIT 60.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC ZZ9 SOURCE WA.
       01  CFK TYPE CONTROL FOOTING WK LINE PLUS 1.
           05 COLUMN 1 PIC X(4) VALUE "CF K".
           05 S1 COLUMN 6 PIC ZZZ9 SUM WA.
           05 S2 COLUMN 11 PIC ZZZ9 SUM WB.
           05 S5 COLUMN 16 PIC ZZZ9 SUM S1 S2.
           05 S7 COLUMN 21 PIC ZZZ9 SUM S5.
       01  CFF TYPE CONTROL FOOTING FINAL LINE PLUS 1.
           05 COLUMN 1 PIC X(5) VALUE "FINAL".
           05 F1 COLUMN 7 PIC ZZZ9 SUM S1.
           05 F2 COLUMN 12 PIC ZZZ9 SUM WA.
           05 F3 COLUMN 17 PIC ZZZ9 SUM F1 F2.
           05 F4 COLUMN 22 PIC ZZZ9 SUM S7.
           05 COLUMN 27 PIC ZZZ9 SOURCE WS5.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DK SECTION. USE BEFORE REPORTING CFK.
       DK1. MOVE S5 TO WS5.
           IF WK = 2 SUPPRESS PRINTING END-IF.
       END DECLARATIVES.
       MS SECTION.
       M.
           OPEN OUTPUT PRT
           INITIATE RPT
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4
               IF I < 3 MOVE 1 TO WK ELSE MOVE 2 TO WK END-IF
               COMPUTE WA = I * 10
               COMPUTE WB = I
               GENERATE DL
           END-PERFORM
           TERMINATE RPT
           CLOSE PRT
           STOP RUN.
