       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWLAST.
      * A GO TO from a USE BEFORE REPORTING procedure to the last section
      * of the declaratives, one without USE: its end returns to the
      * report writer, and the copy of the paragraph it performs (made
      * for the report declaratives) does not run after it: CNT=00000011.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRTF ASSIGN TO PRTOUT ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRTF REPORT IS RP.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9(8) VALUE 0.
       01 V PIC 9(4) VALUE 0.
       REPORT SECTION.
       RD RP PAGE LIMIT 60 LINES HEADING 1 FIRST DETAIL 3.
       01 DL TYPE DETAIL.
          05 LINE PLUS 1 COLUMN 1 PIC 9(4) SOURCE V.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DS1 SECTION.
           USE BEFORE REPORTING DL.
       DP1.
           ADD 1 TO CNT GO TO DS2.
       DS2 SECTION.
       DP2.
           ADD 10 TO CNT.
           IF CNT > 100000 PERFORM A6.
       END DECLARATIVES.
       MAIN SECTION.
       M0.
           OPEN OUTPUT PRTF
           INITIATE RP
           GENERATE DL
           TERMINATE RP
           CLOSE PRTF
           DISPLAY 'CNT=' CNT
           STOP RUN.
       MAINX SECTION.
       A6.
           ADD 1000 TO CNT.
