      * Called from C: the program it calls ends the run unit with
      * RETURN-CODE 7.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPPER.
       PROCEDURE DIVISION.
           DISPLAY 'STOPPER RUNS'
           CALL 'INNER'
           DISPLAY 'AFTER INNER'
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
           MOVE 7 TO RETURN-CODE
           STOP RUN.
       END PROGRAM INNER.
       END PROGRAM STOPPER.
