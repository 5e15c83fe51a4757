      * With the date override alone, IDEAL-TIME is the time of day the
      * clock shows (ACCEPT FROM TIME read around it), not midnight.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDEALNOW.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T1 PIC 9(8).
       01  T2 PIC 9(8).
       01  TM PIC X(6).
       01  TRIES PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           PERFORM WITH TEST AFTER UNTIL T1(1:6) = T2(1:6) OR TRIES = 5
               ADD 1 TO TRIES
               ACCEPT T1 FROM TIME
               MOVE FUNCTION IDEAL-TIME("HHMMSS") TO TM
               ACCEPT T2 FROM TIME
           END-PERFORM
           IF TM = T1(1:6)
               DISPLAY "IDEAL-TIME IS THE TIME OF DAY"
           ELSE
               DISPLAY "IDEAL-TIME " TM " CLOCK " T1(1:6)
           END-IF
           DISPLAY "TODAY=" FUNCTION IDEAL-TODAY
           STOP RUN.
