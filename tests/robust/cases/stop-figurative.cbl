       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPFIG.
      * STOP with a figurative constant shows its character
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           STOP ZERO
           STOP QUOTE
           DISPLAY "AFTER"
           STOP RUN.
