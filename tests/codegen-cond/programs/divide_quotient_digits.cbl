       IDENTIFICATION DIVISION.
       PROGRAM-ID. DIVQDIG.
      * A divisor with decimal places moves the quotient's digits to the
      * left: without ON SIZE ERROR the receivers keep the low digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X1 PIC S9(5)V9(7) BINARY VALUE 57.8200706.
       01 X2 PIC S9(5)V9(7) BINARY VALUE 57.8200706.
       01 X3 PIC S9(5)V9(2) COMP VALUE 57.82.
       01 Q PIC S9(9) COMP-3.
       PROCEDURE DIVISION.
           DIVIDE .08 BY -.00000002 GIVING X1.
           DISPLAY "A " X1.
           DIVIDE .08 BY -.00000002 GIVING Q ROUNDED X2.
           DISPLAY "B " Q " " X2.
           DIVIDE .10 BY -.00000003 GIVING X3 ROUNDED.
           DISPLAY "C " X3.
           STOP RUN.
