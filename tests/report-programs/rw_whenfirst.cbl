      * Alternative values on an entry that carries LINE and COLUMN
      * together: the first alternative whose condition holds is printed,
      * once, and WHEN OTHER when none holds.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWWHENF.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "whenfirst.out"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01 AMT PIC 999 VALUE 300.
       REPORT SECTION.
       RD R1 PAGE LIMIT 30.
       01 DA TYPE DETAIL.
          05 LINE PLUS 1 COLUMN 1 PIC X(3)
             VALUE "BIG" PRESENT WHEN AMT > 200
             VALUE "MID" PRESENT WHEN AMT > 150
             VALUE "LOW" WHEN OTHER.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           GENERATE DA.
           MOVE 160 TO AMT.
           GENERATE DA.
           MOVE 100 TO AMT.
           GENERATE DA.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
