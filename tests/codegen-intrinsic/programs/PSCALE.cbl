       IDENTIFICATION DIVISION.
       PROGRAM-ID. PSCALE.
      * Numeric functions of items with PICTURE P positions take their
      * values (9(2)PP holding 25 is 2500), in the exact and in the
      * floating-point forms
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9(2)PP VALUE 1200.
       01 XC PIC 9(2)PP COMP VALUE 1200.
       01 XP PIC 9(2)PP COMP-3 VALUE 1200.
       01 Q PIC 9(2)PP COMP-5 VALUE 2500.
       01 F COMP-2 VALUE 5.
       01 R PIC -9(5).9(2).
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION REM(X, 7) DISPLAY 'A ' R
           COMPUTE R = FUNCTION REM(XC, 7) DISPLAY 'B ' R
           COMPUTE R = FUNCTION REM(XP, 7) DISPLAY 'C ' R
           COMPUTE R = FUNCTION INTEGER(XP) DISPLAY 'D ' R
           COMPUTE R = FUNCTION SQRT(Q) DISPLAY 'E ' R
           COMPUTE R = FUNCTION MAX(X F) DISPLAY 'F ' R
           COMPUTE R = FUNCTION MEDIAN(XC F) DISPLAY 'G ' R
           COMPUTE R = FUNCTION MIDRANGE(Q 0) DISPLAY 'H ' R
           COMPUTE R = FUNCTION ORD-MIN(Q F XP) DISPLAY 'I ' R
           STOP RUN.
