      * SOURCE operands fill report items as MOVE fills the same items:
      * the program DISPLAYs what MOVE gives, one item a line, and the
      * report prints the same. The ...A items are read by address (the
      * report declaratives name them), the ...V items by value.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ITEMMOVES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "items.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01  FV    COMP-2 VALUE -2.25.
       01  FA    COMP-2 VALUE -2.25.
       01  EV    PIC -9.99E+99.
       01  EA    PIC -9.99E+99.
       01  NV    PIC ZZ9.99- VALUE " 12.50-".
       01  NA    PIC ZZ9.99- VALUE " 12.50-".
       01  G.
           05 G1 PIC X(3) VALUE "GRP".
           05 G2 PIC 99 VALUE 7.
       01  W-E   PIC -9.99E+99.
       01  W-NE  PIC ZZ9.99-.
       01  W-N   PIC 9(6).
       01  W-X   PIC X(8).
       01  W-XE  PIC XX/XXX.
       01  W-X6  PIC X(6).
       REPORT SECTION.
       RD  R.
       01  DV TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1  PIC -9.99E+99 SOURCE FV.
           05 COLUMN 11 PIC ZZ9.99- SOURCE FV.
           05 COLUMN 19 PIC 9(6) SOURCE EV.
           05 COLUMN 26 PIC ZZ9.99- SOURCE EV.
           05 COLUMN 34 PIC X(8) SOURCE NV.
           05 COLUMN 43 PIC XX/XXX SOURCE NV.
           05 COLUMN 50 PIC 9(6) SOURCE NV.
       01  DA TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1  PIC -9.99E+99 SOURCE FA.
           05 COLUMN 11 PIC ZZ9.99- SOURCE FA.
           05 COLUMN 19 PIC 9(6) SOURCE EA.
           05 COLUMN 26 PIC ZZ9.99- SOURCE EA.
           05 COLUMN 34 PIC X(8) SOURCE NA.
           05 COLUMN 43 PIC XX/XXX SOURCE NA.
           05 COLUMN 50 PIC 9(6) SOURCE NA.
       01  DK TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1  PIC 9(6) SOURCE G.
           05 COLUMN 8  PIC X(6) SOURCE ZERO.
           05 COLUMN 15 PIC X(6) SOURCE ALL "*".
           05 COLUMN 22 PIC -9.99E+99 SOURCE PAGE-COUNTER.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DS SECTION.
           USE BEFORE REPORTING DA.
       DP.
           MOVE FA TO W-E. MOVE EA TO W-E. MOVE NA TO W-X.
       END DECLARATIVES.
       MS SECTION.
       M0.
           MOVE 1250 TO EV EA.
           MOVE FV TO W-E.  DISPLAY W-E.
           MOVE FV TO W-NE. DISPLAY W-NE.
           MOVE EV TO W-N.  DISPLAY W-N.
           MOVE EV TO W-NE. DISPLAY W-NE.
           MOVE NV TO W-X.  DISPLAY W-X.
           MOVE NV TO W-XE. DISPLAY W-XE.
           MOVE NV TO W-N.  DISPLAY W-N.
           MOVE G TO W-N.   DISPLAY W-N.
           MOVE ZERO TO W-X6. DISPLAY W-X6.
           MOVE ALL "*" TO W-X6. DISPLAY W-X6.
           OPEN OUTPUT PRT.
           INITIATE R.
           GENERATE DV.
           GENERATE DA.
           GENERATE DK.
           TERMINATE R.
           CLOSE PRT.
           STOP RUN.
