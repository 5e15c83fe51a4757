      * OCCURS n STEP s VARYING: each occurrence of a printable item
      * sees its counters at their own values, FROM (1 when absent) plus
      * the occurrence's number times BY (1 when absent), taken anew at
      * each GENERATE: a table SOURCE subscripted by the counter, the
      * counter itself, FROM a data item, a negative BY, two counters
      * varied together, and a PRESENT WHEN on the counter's occurrence.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWVARY.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "varying.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  MONTHS.
           05 M-AMT PIC 9(3) OCCURS 6.
       01  GRID.
           05 G-ROW OCCURS 3.
              10 G-CELL PIC 99 OCCURS 6.
       01  FIRST-M PIC 9 VALUE 2.
       01  I PIC 9.
       01  J PIC 9.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 20.
       01  TYPE PAGE HEADING LINE 1.
           05 COLUMN 1 PIC X(3) VALUE "MON".
           05 COLUMN 7 PIC 9 SOURCE M OCCURS 4 VARYING M STEP 6.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "AMT".
           05 COLUMN 5 PIC ZZ9 SOURCE M-AMT (M)
                OCCURS 4 TIMES VARYING M STEP 6.
           05 COLUMN 31 PIC ZZ9 SOURCE M-AMT (K)
                OCCURS 3 VARYING K FROM FIRST-M BY 2 STEP 4.
           05 COLUMN 44 PIC X VALUE "*" OCCURS 4 VARYING Q STEP 1
                PRESENT WHEN M-AMT (Q) > 100.
       01  RL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "REV".
           05 COLUMN 5 PIC ZZ9 SOURCE M-AMT (D)
                OCCURS 3 VARYING D FROM 6 BY -1 STEP 6.
       01  GL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(4) VALUE "GRID".
           05 COLUMN 5 PIC Z9 SOURCE G-CELL (R C)
                OCCURS 3 VARYING R FROM 1 BY 1 C FROM 2 BY 2 STEP 4.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           MOVE 5 TO M-AMT (1) MOVE 40 TO M-AMT (2)
           MOVE 300 TO M-AMT (3) MOVE 0 TO M-AMT (4)
           MOVE 150 TO M-AMT (5) MOVE 77 TO M-AMT (6).
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 6
                   COMPUTE G-CELL (I J) = I * 10 + J
               END-PERFORM
           END-PERFORM.
           INITIATE R1.
           GENERATE DL.
           GENERATE RL.
           GENERATE GL.
           MOVE 999 TO M-AMT (1).
           MOVE 1 TO FIRST-M.
           GENERATE DL.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
