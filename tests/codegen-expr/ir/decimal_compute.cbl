       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECCOMP.
      * A COMPUTE whose sum passes 18 digits keeps it in 128 bits and
      * stores it through the writer of the receiver's layout, which
      * returns the value it stored: the comparison with a literal takes
      * that value and reads nothing. No decimal-number routine is
      * called.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 P-A      PIC S9(7)V99 COMP-3 VALUE 12.34.
       01 P-B      PIC S9(5)V999 COMP-3 VALUE 1.005.
       01 P-R      PIC S9(11)V99 COMP-3 VALUE 0.
       01 Z-A      PIC S9(9)V99 VALUE 0.
       PROCEDURE DIVISION.
           COMPUTE P-R ROUNDED = P-R + P-A * P-B
           ADD 1 TO Z-A
           IF P-R > 9999999
               MOVE 0 TO P-R
           END-IF
           GOBACK.
