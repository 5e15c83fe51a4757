       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLFLOAT.
      * IDEAL-ROUND of a floating-point item is refused: the rounding
      * works on a number's digits at its scale.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 U2   COMP-2 VALUE 12.37.
       01 X    PIC S9(4)V9(3).
       PROCEDURE DIVISION.
           COMPUTE X = FUNCTION IDEAL-ROUND(U2, 0.05, 1).
           COMPUTE X = FUNCTION IDEAL-ROUND(U2, 2, 0).
           STOP RUN.
