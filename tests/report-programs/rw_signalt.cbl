      * A value carried by a PRESENT WHEN, WHEN OTHER or PRESENT AFTER
      * alternative is moved as MOVE moves it: read by the sign layout
      * of its own item (a report item given by address, an item of
      * WORKING-STORAGE with SIGN LEADING) and stored where the printed
      * item's SIGN clause, or its absence, puts the sign. So is each
      * occurrence of a table taken by a report item that OCCURS.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSIGNA.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "signalt.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  AMT  PIC S9(3).
       01  AML  PIC S9(3) SIGN LEADING.
       01  K    PIC X.
       01  F    PIC 9.
       01  TB.
           05 TE PIC S9(3) SIGN LEADING SEPARATE OCCURS 3.
       01  TT.
           05 TO3 PIC S9(3) OCCURS 3.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 30.
       01  DL TYPE DETAIL.
           05 LINE PLUS 1.
              10 DL-LS COLUMN 1 PIC S9(3) SIGN LEADING SEPARATE
                 SOURCE AMT.
              10 COLUMN 6 PIC S9(3) SIGN TRAILING SEPARATE
                 SOURCE AML PRESENT WHEN F = 1
                 SOURCE DL-LS WHEN OTHER.
              10 COLUMN 11 PIC S9(3)
                 SOURCE DL-LS PRESENT AFTER NEW K.
       01  DT TYPE DETAIL.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC S9(3) SOURCE TE OCCURS 3 STEP 4.
              10 COLUMN 13 PIC S9(3) SIGN TRAILING SEPARATE
                 SOURCE TO3 OCCURS 3 STEP 5.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           MOVE "A" TO K MOVE 1 TO F MOVE -123 TO AMT MOVE -45 TO AML
           GENERATE DL.
           MOVE "A" TO K MOVE 0 TO F MOVE -67 TO AMT MOVE -8 TO AML
           GENERATE DL.
           MOVE "B" TO K MOVE 1 TO F MOVE -5 TO AMT MOVE -2 TO AML
           GENERATE DL.
           MOVE -1 TO TE(1) MOVE 22 TO TE(2) MOVE -333 TO TE(3).
           MOVE -4 TO TO3(1) MOVE 55 TO TO3(2) MOVE -666 TO TO3(3).
           GENERATE DT.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
