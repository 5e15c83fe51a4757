      * SQRT, LOG, LOG10 and the trigonometric functions in double, an
      * arithmetic argument computed in double throughout; SQRT of a
      * decimal number at scale 29; RANDOM with and without a seed.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMFNS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D    PIC S9(3)V9(6).
       01 E    PIC -(3)9.9(6).
       01 N    PIC S9(5).
       01 NE   PIC -(5)9.
       01 BIG  PIC 9(20) VALUE 10000000000000000000.
       01 BR   PIC 9(12)V9(6).
       01 BRE  PIC Z(11)9.9(6).
       01 HALF PIC 9V9 VALUE 0.5.
       01 R1   PIC 9V9(9).
       01 R2   PIC 9V9(9).
       01 R3   PIC 9V9(9).
       PROCEDURE DIVISION.
           COMPUTE N = FUNCTION SQRT(16).
           MOVE N TO NE. DISPLAY "SQRT(16)   " NE.
           COMPUTE D = FUNCTION SQRT(2).
           MOVE D TO E. DISPLAY "SQRT(2)    " E.
           COMPUTE BR = FUNCTION SQRT(BIG).
           MOVE BR TO BRE. DISPLAY "SQRT(BIG)  " BRE.
           COMPUTE D = FUNCTION LOG(10).
           MOVE D TO E. DISPLAY "LOG(10)    " E.
           COMPUTE D = FUNCTION LOG10(1000).
           MOVE D TO E. DISPLAY "LOG10(1000)" E.
           COMPUTE D = FUNCTION SIN(HALF).
           MOVE D TO E. DISPLAY "SIN(0.5)   " E.
           COMPUTE D = FUNCTION COS(0).
           MOVE D TO E. DISPLAY "COS(0)     " E.
           COMPUTE D = FUNCTION TAN(1).
           MOVE D TO E. DISPLAY "TAN(1)     " E.
           COMPUTE D = FUNCTION ASIN(1).
           MOVE D TO E. DISPLAY "ASIN(1)    " E.
           COMPUTE D = FUNCTION ACOS(-1).
           MOVE D TO E. DISPLAY "ACOS(-1)   " E.
           COMPUTE D = FUNCTION ATAN(1).
           MOVE D TO E. DISPLAY "ATAN(1)    " E.
           COMPUTE D = FUNCTION COS(HALF * 2 - 1).
           MOVE D TO E. DISPLAY "COS(EXPR)  " E.
           COMPUTE D = FUNCTION LOG(1 / 4) * -1.
           MOVE D TO E. DISPLAY "-LOG(1/4)  " E.
           COMPUTE D = FUNCTION ATAN((1 / 4) + 0.75).
           MOVE D TO E. DISPLAY "ATAN(NEST) " E.
           COMPUTE D = FUNCTION SQRT(8 / 2.1).
           MOVE D TO E. DISPLAY "SQRT(8/2.1)" E.
           COMPUTE R1 = FUNCTION RANDOM(7).
           COMPUTE R2 = FUNCTION RANDOM(7).
           COMPUTE R3 = FUNCTION RANDOM(8).
           IF R1 = R2 DISPLAY "RANDOM(7) REPEATS"
           ELSE DISPLAY "RANDOM(7) " R1 " THEN " R2.
           IF R1 NOT = R3 DISPLAY "RANDOM(8) DIFFERS".
           COMPUTE R1 = FUNCTION RANDOM.
           COMPUTE R2 = FUNCTION RANDOM.
           IF R1 NOT = R2 DISPLAY "RANDOM GOES ON".
           IF R1 < 1 AND R2 < 1 DISPLAY "RANDOM BELOW 1".
           STOP RUN.
