      * LINE clauses of several numbers, and OCCURS n [STEP s LINES] of
      * a group entry with one LINE number: one line each, every item of
      * the entry printed on each. A VARYING counter of the LINE or
      * OCCURS clause takes its value for each line in turn (FROM plus
      * the line's number times BY), so one SOURCE subscripted by it
      * prints a table row a line; an item below may vary a counter of
      * its own along the line; a list of SOURCES gives one operand a
      * line, and a single VALUE serves every line.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWLINEV.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "linevary.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  MONTHS VALUE "JAN005040FEB300000MAR150077".
           05 M-ROW OCCURS 3.
              10 M-NAME PIC X(3).
              10 M-AMT PIC 9(3) OCCURS 2.
       01  A PIC X(3) VALUE "AAA".
       01  B PIC X(3) VALUE "BBB".
       01  C PIC X(3) VALUE "CCC".
       01  START-T PIC 99 VALUE 10.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 30.
       01  DL TYPE DETAIL.
           05 LINES ARE 2 4 6 VARYING R.
              10 COLUMN 1 PIC 9 SOURCE R.
              10 COLUMN 3 PIC X(3) SOURCE M-NAME (R).
              10 COLUMN 7 PIC X(2) VALUE "--".
              10 COLUMN 10 PIC ZZ9 SOURCE M-AMT (R N)
                   OCCURS 2 VARYING N STEP 4.
              10 COLUMN 19 PIC X(3) SOURCES ARE A B C.
       01  DL2 TYPE DETAIL.
           05 LINES PLUS 2 PLUS 1 VARYING T FROM START-T BY 5.
              10 COLUMN 1 PIC 99 SOURCE T.
              10 COLUMN 4 PIC X(4) VALUE "STEP".
       01  DL3 TYPE DETAIL.
           05 LINE PLUS 2 OCCURS 3 VARYING Q STEP 2 LINES.
              10 COLUMN 1 PIC X(3) SOURCE M-NAME (Q).
              10 COLUMN 5 PIC ZZ9 SOURCE M-AMT (Q 2).
       01  DL4 TYPE DETAIL.
           05 LINE 25 OCCURS 2 TIMES VARYING P FROM 3 BY -1.
              10 COLUMN 1 PIC X(3) SOURCE M-NAME (P).
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           GENERATE DL.
           GENERATE DL2.
           MOVE 50 TO START-T.
           GENERATE DL2.
           GENERATE DL3.
           GENERATE DL4.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
