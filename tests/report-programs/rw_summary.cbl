      * Summary reporting: GENERATE of the report prints no DETAIL but
      * adds every DETAIL's SUM operands; control headings and footings
      * print at the breaks, a COUNT item counts the footings printed.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUMRY.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "summary2.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  REGION PIC XX.
       01  QTY    PIC 99.
       01  I      PIC 99.
       REPORT SECTION.
       RD  R1 CONTROLS ARE FINAL REGION PAGE LIMIT 20.
       01  TYPE CONTROL HEADING REGION LINE PLUS 2.
           05 COLUMN 1 PIC X(7) VALUE "REGION".
           05 COLUMN 8 PIC XX SOURCE REGION.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 3 PIC 99 SOURCE QTY.
       01  RF-REG TYPE CONTROL FOOTING REGION LINE PLUS 1.
           05 COLUMN 3 PIC X(6) VALUE "TOTAL".
           05 TQ COLUMN 10 PIC ZZZ9 SUM QTY.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 2.
           05 COLUMN 1 PIC X(5) VALUE "GRAND".
           05 COLUMN 10 PIC ZZZ9 SUM TQ.
           05 COLUMN 16 PIC Z9 COUNT OF RF-REG.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
              IF I < 4 MOVE "NO" TO REGION
              ELSE IF I < 6 MOVE "SO" TO REGION
              ELSE MOVE "WE" TO REGION END-IF END-IF
              MOVE I TO QTY
              GENERATE R1
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
