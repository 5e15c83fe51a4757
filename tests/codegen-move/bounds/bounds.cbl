       IDENTIFICATION DIVISION.
       PROGRAM-ID. BOUNDS.
      * One out-of-range position per case, chosen by the case number
      * read from the standard input: reference modifications, subscripts
      * and DEPENDING ON values. After the statement the neighbours of the
      * item are shown; they must be intact.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BEFORE-G   PIC X(6) VALUE "BEFORE".
       01 G.
          05 R       PIC X(4) VALUE "ABCD".
          05 PAD     PIC X(6) VALUE "PADPAD".
       01 AFTER-G    PIC X(5) VALUE "AFTER".
       01 U.
          05 E       PIC X OCCURS 5 VALUE "E".
       01 U-AFTER    PIC X(5) VALUE "UAFTR".
       01 M.
          05 ROW     OCCURS 3.
             10 CELL PIC X OCCURS 2 VALUE "C".
       01 M-AFTER    PIC X(5) VALUE "MAFTR".
       01 T-AREA.
          05 N       PIC 9(7) VALUE 3.
          05 T       PIC X OCCURS 1 TO 5 DEPENDING ON N VALUE "T".
       01 T-AFTER    PIC X(5) VALUE "TAFTR".
       01 BIG        PIC X(100) VALUE ALL "B".
       01 BIG-AFTER  PIC X(5) VALUE "BAFTR".
       01 CASE-NO    PIC 99 VALUE 0.
       01 S          PIC S9(9) VALUE 0.
       01 L          PIC S9(9) VALUE 0.
       01 K          PIC S9(9) VALUE 0.
       01 X          PIC X(10) VALUE SPACES.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT CASE-NO.
           EVALUATE CASE-NO
             WHEN 1
               MOVE 0 TO S  MOVE 2 TO L
               MOVE "XY" TO R (S:L)
             WHEN 2
               MOVE -5 TO S  MOVE 2 TO L
               MOVE "XY" TO R (S:L)
             WHEN 3
               MOVE 3 TO S  MOVE 3 TO L
               MOVE "XYZ" TO R (S:L)
             WHEN 4
               MOVE 1 TO S  MOVE 0 TO L
               MOVE R (S:L) TO X
             WHEN 5
               MOVE 5 TO S
               MOVE R (S:) TO X
             WHEN 6
               MOVE 6 TO S
               MOVE E (S) TO X
             WHEN 7
               MOVE 0 TO S
               MOVE "Z" TO E (S)
             WHEN 8
               MOVE 100000000 TO S
               MOVE E (S) TO X
             WHEN 9
               MOVE 4 TO S  MOVE 1 TO K
               MOVE "Z" TO CELL (S, K)
             WHEN 10
               MOVE 1 TO S  MOVE 3 TO K
               MOVE CELL (S, K) TO X
             WHEN 11
               MOVE 1000000 TO N
               INSPECT T-AREA TALLYING K FOR ALL "T"
             WHEN 12
               MOVE 6 TO N
               MOVE ALL "Z" TO T-AREA
               MOVE 3 TO N
             WHEN 13
               MOVE 0 TO N
               MOVE T-AREA TO X
             WHEN 14
               MOVE 1 TO S  MOVE 33000 TO L
               MOVE SPACES TO BIG (S:L)
             WHEN 15
               MOVE 1 TO S  MOVE 33000 TO L
               MOVE ALL "Q" TO R (S:L)
             WHEN OTHER
               MOVE 2 TO S  MOVE 3 TO L  MOVE 2 TO K
               MOVE "XYZ" TO R (S:L)
               MOVE "Z" TO E (K)
               MOVE "Z" TO CELL (3, K)
               MOVE 5 TO N
               DISPLAY "IN RANGE " R " " E (K) " " CELL (3, 2) " " N
           END-EVALUATE.
           DISPLAY BEFORE-G " " PAD " " AFTER-G " " U-AFTER " "
                   M-AFTER " " T-AFTER " " BIG-AFTER.
           STOP RUN.
