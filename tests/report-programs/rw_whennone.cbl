      * Alternative values of a COLUMN entry of which none holds (no WHEN
      * OTHER): the item is absent from the line, not the value it had
      * the last time one held.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWWHENN.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "whennone.out"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01 AMT PIC 999 VALUE 300.
       REPORT SECTION.
       RD R1 PAGE LIMIT 30.
       01 DA TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC X(3) VALUE "ROW".
          05 COLUMN 5 PIC X(3)
             VALUE "BIG" PRESENT WHEN AMT > 200
             VALUE "MID" PRESENT WHEN AMT > 150.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           GENERATE DA.
           MOVE 100 TO AMT.
           GENERATE DA.
           MOVE 160 TO AMT.
           GENERATE DA.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
