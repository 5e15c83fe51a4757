       IDENTIFICATION DIVISION.
       PROGRAM-ID. DIVZERO.
      * A zero divisor without ON SIZE ERROR ends the run abnormally.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  R1           PIC 9(3) VALUE 10.
       01  ZERO-V       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           DISPLAY "BEFORE".
           DIVIDE ZERO-V INTO R1.
           DISPLAY "AFTER".
           STOP RUN.
