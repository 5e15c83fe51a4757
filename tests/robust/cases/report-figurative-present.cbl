      * A report item whose VALUE is a figurative constant takes no
      * length from it, with PRESENT WHEN as without: the program builds
      * and runs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWFIGP.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "rwfigp.out".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01 AMT PIC 999 VALUE 300.
       REPORT SECTION.
       RD  R PAGE 30.
       01 DETB TYPE DETAIL.
          05 LINE 1 COLUMN 1 VALUE LOW-VALUE
             SOURCE AMT PRESENT WHEN AMT > 200.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT
           INITIATE R
           GENERATE DETB
           TERMINATE R
           CLOSE PRT
           DISPLAY "DONE"
           STOP RUN.
