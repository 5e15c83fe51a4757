       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMTEXT.
      * A number computed by a function, displayed or moved to an
      * alphanumeric item, shows a leading minus sign when it
      * is negative, its integer digits without leading zeros and its
      * decimal point with the fraction when there is one, whatever its
      * computing form (decimal number, binary or double). Integer
      * functions of a set width keep their zero-padded digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A        PIC S9(3)V99 VALUE -12.5.
       01 B        PIC 9(3)V9 VALUE 3.7.
       01 C        PIC S9(4) VALUE -7.
       01 D        PIC 99 VALUE 5.
       01 W        PIC S9(18) COMP VALUE -5.
       01 F1       COMP-2 VALUE 2.5.
       01 X        PIC X(12).
       01 G.
          02 G1    PIC X(6).
          02 G2    PIC X(6).
       PROCEDURE DIVISION.
           DISPLAY "MAX " FUNCTION MAX (A, B)
           DISPLAY "MIN " FUNCTION MIN (A, B)
           DISPLAY "MIN INTEGERS " FUNCTION MIN (C, D)
           DISPLAY "MAX LITERALS " FUNCTION MAX (3, 7)
           DISPLAY "MAX FRACTIONS " FUNCTION MAX (0.5, 0.25)
           DISPLAY "MIN SMALL " FUNCTION MIN (-0.001, 5)
           DISPLAY "MAX ZERO " FUNCTION MAX (0, 0)
           DISPLAY "SUM " FUNCTION SUM (A, B)
           DISPLAY "MEAN " FUNCTION MEAN (C, D)
           DISPLAY "MEAN FRACTION " FUNCTION MEAN (A, B)
           DISPLAY "MEDIAN " FUNCTION MEDIAN (A, B, C)
           DISPLAY "MIDRANGE " FUNCTION MIDRANGE (A, B)
           DISPLAY "MIDRANGE DOUBLE " FUNCTION MIDRANGE (1, 2)
           DISPLAY "RANGE " FUNCTION RANGE (A, B)
           DISPLAY "REM " FUNCTION REM (A, 5)
           DISPLAY "REM INTEGERS " FUNCTION REM (C, 5)
           DISPLAY "REM DOUBLE " FUNCTION REM (F1, 1)
           DISPLAY "MOD " FUNCTION MOD (C, 5)
           DISPLAY "MOD NEGATIVE " FUNCTION MOD (7, -5)
           DISPLAY "INTEGER " FUNCTION INTEGER (A)
           DISPLAY "INTEGER-PART " FUNCTION INTEGER-PART (A)
           DISPLAY "INTEGER WIDE " FUNCTION INTEGER (W)
           DISPLAY "FACTORIAL " FUNCTION FACTORIAL (D)
           DISPLAY "SQRT " FUNCTION SQRT (D)
           DISPLAY "ANNUITY " FUNCTION ANNUITY (0, 4)
           DISPLAY "NUMVAL " FUNCTION NUMVAL ("-12.5")
           DISPLAY "INTEGER-OF-DATE "
                   FUNCTION INTEGER-OF-DATE (20000101)
           DISPLAY "ORD " FUNCTION ORD ("A")
           MOVE FUNCTION MIN (A, B) TO X
           DISPLAY "MOVED [" X "]"
           MOVE FUNCTION INTEGER (A) TO X
           DISPLAY "MOVED INTEGER [" X "]"
           MOVE FUNCTION MAX (A, B) TO G
           DISPLAY "MOVED TO GROUP [" G1 "]"
           STOP RUN.
