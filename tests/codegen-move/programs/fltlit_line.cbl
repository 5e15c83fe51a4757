      * A floating-point literal followed by another statement on the
      * same line, on the next line and across a continuation line;
      * exponents signed, unsigned and in lower case.  Text past
      * column 72 is the identification area and is never read.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLTLIT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  G.
           05  GN  PIC 9(3)V9(3).
       01  X   PIC S9(5)V9(3) SIGN LEADING SEPARATE.
       PROCEDURE DIVISION.
       INITIALIZE G REPLACING NUMERIC DATA BY 1.235E+0 DISPLAY "I:" GN
           INITIALIZE G REPLACING NUMERIC DATA BY 2.5E-1 DISPLAY "J:" GN
           MOVE 1.5E+2 TO X DISPLAY "M:" X
           COMPUTE X = 1.0E+1 DISPLAY "C:" X
           MOVE 2.5E2 TO X DISPLAY "U:" X
           MOVE 2.5E-1 TO X DISPLAY "E:" X
           MOVE 3.5e+1 TO X DISPLAY "L:" X
           MOVE 3.5e1 TO X DISPLAY "K:" X
           MOVE -4.5e-2 TO X DISPLAY "N:" X
           MOVE .5E+1 TO X DISPLAY "D:" X
           MOVE 5.E1 TO X DISPLAY "P:" X
           ADD 1.0E+0 TO X DISPLAY "A:" X
           IF X = 5.1E1 DISPLAY "IF:" X END-IF
           MOVE 4.5E+1 TO X
           DISPLAY "NL:" X
           COMPUTE X = 1.25E+1 +
               1.0E0 DISPLAY "S:" X
           MOVE 1.2345E+
      -    2 TO X DISPLAY "CO:" X
           MOVE 6.5E+1 TO X DISPLAY "PAST:" X                           MOVE 0 TO X
           MOVE 1.235E+0 TO GN DISPLAY "Q:" GN "|"                      GN
           STOP RUN.
