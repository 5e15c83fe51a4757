      * A date override naming a day that does not exist ends the run
      * with an error naming it where CURRENT-DATE reads the clock.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLOCKBAD.
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           DISPLAY FUNCTION CURRENT-DATE(1:8)
           STOP RUN.
