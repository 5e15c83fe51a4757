       IDENTIFICATION DIVISION.
       PROGRAM-ID. DIVZERO.
      * A zero divisor goes to ON SIZE ERROR when the statement has it,
      * and otherwise ends the run abnormally.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A        PIC S9(4) COMP VALUE 10.
       01 B        PIC S9(4) COMP VALUE 0.
       01 Q        PIC S9(4) COMP VALUE 7.
       PROCEDURE DIVISION.
           COMPUTE Q = A / B
               ON SIZE ERROR DISPLAY "SIZE ERROR"
           END-COMPUTE
           DISPLAY "AFTER"
           COMPUTE Q = A / B
           DISPLAY "NOT REACHED"
           STOP RUN.
