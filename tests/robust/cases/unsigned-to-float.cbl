      * An unsigned 64-bit binary value converts to floating point
      * rounded to the nearest double, ties to even, also past 2**63.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. U64FLOAT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 U PIC 9(18) COMP-5.
       01 H REDEFINES G PIC X(8).
       01 D COMP-2.
       01 N PIC -(6)9.
       PROCEDURE DIVISION.
           MOVE X"0100000000000080" TO H
           PERFORM FROM-2-63
           MOVE X"0104000000000080" TO H
           PERFORM FROM-2-63
           MOVE X"0004000000000080" TO H
           PERFORM FROM-2-63
           MOVE X"000C000000000080" TO H
           PERFORM FROM-2-63
           MOVE X"00F0FFFFFFFFFFFF" TO H
           COMPUTE D = U
           COMPUTE D = D - 9.223372036854776E+18
           COMPUTE D = D - 9.223372036854776E+18
           COMPUTE N = D
           DISPLAY N
           MOVE X"0500000000000000" TO H
           COMPUTE D = U
           COMPUTE N = D
           DISPLAY N
           STOP RUN.
       FROM-2-63.
           COMPUTE D = U
           COMPUTE D = D - 9.223372036854776E+18
           COMPUTE N = D
           DISPLAY N.
