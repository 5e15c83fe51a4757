      * A floating-point function result that is no number (argument
      * outside the domain) reaches its receiver as 0: edited, binary
      * and floating-point receivers alike. EXP past the doubles' range
      * is a size error: B keeps the 0 of the statement before.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FUNCDOMF.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  M1 PIC S9(4) VALUE -1.
       01  TWO PIC S9 VALUE 2.
       01  Z  PIC 9 VALUE 0.
       01  R  PIC -9(5).9(4).
       01  B  PIC S9(9) COMP.
       01  F  COMP-2.
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION LOG10(Z) DISPLAY "LOG10(0) " R
           COMPUTE R = FUNCTION LOG(M1) DISPLAY "LOG(-1) " R
           COMPUTE R = FUNCTION ACOS(TWO) DISPLAY "ACOS(2) " R
           COMPUTE B = FUNCTION ASIN(TWO) DISPLAY "ASIN(2) " B
           COMPUTE B = FUNCTION ANNUITY(0, 0) DISPLAY "ANNUITY(0, 0) " B
           COMPUTE B = FUNCTION EXP(1000) DISPLAY "EXP(1000) " B
           COMPUTE F = FUNCTION SQRT(M1)
           IF F = 0 DISPLAY "SQRT(-1) INTO COMP-2 IS 0" END-IF
           COMPUTE R = FUNCTION SQRT(M1 + 0) + 1
           DISPLAY "SQRT(-1) + 1 " R
           COMPUTE R = FUNCTION LOG(1) + FUNCTION SQRT(4)
           DISPLAY "LOG(1) + SQRT(4) " R
           STOP RUN.
