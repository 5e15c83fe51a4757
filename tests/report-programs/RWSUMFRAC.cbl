       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUMFRAC.
      * SUM A, B, C into counters of fewer decimals: each operand is
      * brought to the counter's scale, its fraction cut off, and then
      * added. A 1.25, B 3, C -0.5 (packed) at each of three GENERATEs:
      * with 2 decimals 3.75 each time, 11.25; with none 1 + 3 + 0 each
      * time, 12 (the sum of the three taken first would give 9).
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO RPTOUT.
       DATA DIVISION.
       FILE SECTION.
       FD PRT REPORT IS R.
       WORKING-STORAGE SECTION.
       01 A PIC 9V99 VALUE 1.25.
       01 B PIC 99 VALUE 3.
       01 C PIC S9V9 COMP-3 VALUE -0.5.
       REPORT SECTION.
       RD R CONTROLS ARE FINAL PAGE LIMIT 20.
       01 D TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9.99 SOURCE A.
       01 TYPE CONTROL FOOTING FINAL LINE PLUS 1.
          05 COLUMN 1 PIC ZZ9.99 SUM A, B, C.
          05 COLUMN 9 PIC ZZ9 SUM A B C.
          05 COLUMN 14 PIC -ZZ9 SUM C, B, A.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT INITIATE R
           PERFORM 3 TIMES GENERATE D END-PERFORM
           TERMINATE R CLOSE PRT STOP RUN.
