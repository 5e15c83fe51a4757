      * IDEAL-ABS (inline), IDEAL-ROUND (to decimal places or to a unit,
      * of binary and of decimal-number sources) and IDEAL-CALC on
      * literals, items of several usages and expressions.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLNUM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 C4   PIC S9(4) COMP VALUE -42.
       01 P5   PIC S9(5)V99 COMP-3 VALUE -123.45.
       01 Z3   PIC S9(2)V9(3) VALUE -12.345.
       01 U2   PIC 9(2)V99 VALUE 12.37.
       01 BIG  PIC S9(17)V9(3) VALUE 12345678901234567.895.
       01 NEG  PIC S9(17)V9(3) VALUE -12345678901234567.125.
       01 BE   PIC -(17)9.9(3).
       01 X    PIC S9(4)V9(3).
       01 XE   PIC -(4)9.9(3).
       PROCEDURE DIVISION.
           COMPUTE X = FUNCTION IDEAL-ABS(-5).
           MOVE X TO XE. DISPLAY "ABS(-5)       " XE.
           COMPUTE X = FUNCTION IDEAL-ABS(0).
           MOVE X TO XE. DISPLAY "ABS(0)        " XE.
           COMPUTE X = FUNCTION IDEAL-ABS(7).
           MOVE X TO XE. DISPLAY "ABS(7)        " XE.
           COMPUTE X = FUNCTION IDEAL-ABS(C4).
           MOVE X TO XE. DISPLAY "ABS(COMP)     " XE.
           COMPUTE X = FUNCTION IDEAL-ABS(P5).
           MOVE X TO XE. DISPLAY "ABS(PACKED)   " XE.
           COMPUTE X = FUNCTION IDEAL-ABS(Z3).
           MOVE X TO XE. DISPLAY "ABS(ZONED)    " XE.
           COMPUTE X = FUNCTION IDEAL-ABS(C4 * 2 + 4).
           MOVE X TO XE. DISPLAY "ABS(EXPR)     " XE.
           COMPUTE X = FUNCTION IDEAL-ROUND(12.345, 2, 0).
           MOVE X TO XE. DISPLAY "ROUND(2)      " XE.
           COMPUTE X = FUNCTION IDEAL-ROUND(Z3, 2, 0).
           MOVE X TO XE. DISPLAY "ROUND(-,2)    " XE.
           COMPUTE X = FUNCTION IDEAL-ROUND(Z3, 0, 0).
           MOVE X TO XE. DISPLAY "ROUND(-,0)    " XE.
           COMPUTE X = FUNCTION IDEAL-ROUND(U2, 0.05, 1).
           MOVE X TO XE. DISPLAY "ROUND(0.05)   " XE.
           COMPUTE X = FUNCTION IDEAL-ROUND(U2, 0.5, 1).
           MOVE X TO XE. DISPLAY "ROUND(0.5)    " XE.
           COMPUTE BE = FUNCTION IDEAL-ROUND(BIG, 2, 0).
           DISPLAY "ROUND(BIG,2)  " BE.
           COMPUTE BE = FUNCTION IDEAL-ROUND(BIG, 0, 0).
           DISPLAY "ROUND(BIG,0)  " BE.
           COMPUTE BE = FUNCTION IDEAL-ROUND(BIG, 0.05, 1).
           DISPLAY "ROUND(BIG,.05)" BE.
           COMPUTE BE = FUNCTION IDEAL-ROUND(NEG, 2, 0).
           DISPLAY "ROUND(NEG,2)  " BE.
           COMPUTE X = FUNCTION IDEAL-CALC(U2 * 2 + 0.005).
           MOVE X TO XE. DISPLAY "CALC          " XE.
           COMPUTE X = FUNCTION IDEAL-CALC(Z3).
           MOVE X TO XE. DISPLAY "CALC(ITEM)    " XE.
           STOP RUN.
