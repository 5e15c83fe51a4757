       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIGNLEADPK.
      * Zoned items with a leading sign compared with packed items,
      * the zoned item on either side: overpunched as the runtime and
      * as the host write it, and separate.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  L1N PIC S9(3)V99 SIGN LEADING.
       01  L2  PIC X(5).
       01  L2N REDEFINES L2 PIC S9(3)V99 SIGN LEADING.
       01  S1  PIC S9(3)V99 SIGN LEADING SEPARATE.
       01  S2  PIC S9(3)V99 SIGN TRAILING SEPARATE.
       01  P1  PIC S9(3)V99 COMP-3 VALUE -123.45.
       01  P2  PIC S9(5)V99 COMP-3 VALUE -123.45.
       PROCEDURE DIVISION.
           MOVE -123.45 TO L1N S1 S2
           MOVE 'J2345' TO L2
           IF L1N = P1 DISPLAY '1 OK' ELSE DISPLAY '1 WRONG'.
           IF P1 = L1N DISPLAY '2 OK' ELSE DISPLAY '2 WRONG'.
           IF L1N = P2 DISPLAY '3 OK' ELSE DISPLAY '3 WRONG'.
           IF L2N = P1 DISPLAY '4 OK' ELSE DISPLAY '4 WRONG'.
           IF P2 = L2N DISPLAY '5 OK' ELSE DISPLAY '5 WRONG'.
           IF S1 = P1 DISPLAY '6 OK' ELSE DISPLAY '6 WRONG'.
           IF S2 = P1 DISPLAY '7 OK' ELSE DISPLAY '7 WRONG'.
           IF L2N < P1 DISPLAY '8 WRONG' ELSE DISPLAY '8 OK'.
           MOVE 123.45 TO L1N
           IF L1N > P1 DISPLAY '9 OK' ELSE DISPLAY '9 WRONG'.
           STOP RUN.
