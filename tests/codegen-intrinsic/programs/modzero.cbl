       IDENTIFICATION DIVISION.
       PROGRAM-ID. MODZERO.
      * A zero second argument of MOD or REM is a size error, as a zero
      * divisor of a division is: ON SIZE ERROR runs and the receiver
      * keeps its value; without the phrase the run ends abnormally.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z        PIC 9 VALUE 0.
       01 T        PIC 9 VALUE 3.
       01 ZC       PIC S9(4) COMP VALUE 0.
       01 BIG      PIC 9(20) VALUE 10.
       01 ZD       PIC 9V99 VALUE 0.
       01 R        PIC S9(4) VALUE 99.
       01 RD       PIC S9V99 VALUE 9.99.
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MOD (10, Z)
               ON SIZE ERROR DISPLAY "MOD SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "MOD NO SIZE ERROR"
           END-COMPUTE
           DISPLAY R
           COMPUTE R = FUNCTION MOD (-7, T)
               ON SIZE ERROR DISPLAY "MOD SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "MOD NO SIZE ERROR"
           END-COMPUTE
           DISPLAY R
           COMPUTE RD = FUNCTION REM (7.5, ZD)
               ON SIZE ERROR DISPLAY "REM SIZE ERROR"
           END-COMPUTE
           DISPLAY RD
           COMPUTE R = FUNCTION MOD (BIG, ZC)
               ON SIZE ERROR DISPLAY "DECIMAL MOD SIZE ERROR"
           END-COMPUTE
           COMPUTE RD = FUNCTION REM (BIG, Z)
               ON SIZE ERROR DISPLAY "DECIMAL REM SIZE ERROR"
           END-COMPUTE
           COMPUTE R = FUNCTION REM (BIG, T)
               ON SIZE ERROR DISPLAY "DECIMAL REM SIZE ERROR"
           END-COMPUTE
           DISPLAY R
           MOVE 5 TO R
           COMPUTE R = FUNCTION MOD (10, Z)
               NOT ON SIZE ERROR DISPLAY "NOT REACHED"
           END-COMPUTE
           DISPLAY R
           COMPUTE R = FUNCTION MOD (10, Z) + 1
           DISPLAY "NOT REACHED"
           STOP RUN.
