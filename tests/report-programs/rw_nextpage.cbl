      * NEXT GROUP NEXT PAGE: each DETAIL on a page of its own, and the
      * report ends on the last one, without a record after it.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWNGNP.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "ngnp.out"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01 I PIC 9.
       REPORT SECTION.
       RD R1 PAGE LIMIT 10.
       01 DET TYPE DETAIL LINE PLUS 1 NEXT GROUP NEXT PAGE.
          05 COLUMN 1 PIC X(4) VALUE "DET ".
          05 COLUMN 5 PIC 9 SOURCE I.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2
              GENERATE DET
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
