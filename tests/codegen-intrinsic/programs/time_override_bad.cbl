      * A time override the clock cannot read: ACCEPT FROM TIME ends the
      * run with an error naming it.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TIMEBAD.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T PIC 9(8).
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           ACCEPT T FROM TIME
           DISPLAY T
           STOP RUN.
