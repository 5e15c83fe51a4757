       IDENTIFICATION DIVISION.
       PROGRAM-ID. NRC.
      * STOP RUN two contained programs deep ends the run with the
      * RETURN-CODE of the program that runs it, not its callers'.
       PROCEDURE DIVISION.
           MOVE 4 TO RETURN-CODE
           CALL 'INNER'
           DISPLAY 'NOT REACHED'
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
           MOVE 8 TO RETURN-CODE
           CALL 'DEEP'
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP.
       PROCEDURE DIVISION.
           MOVE 12 TO RETURN-CODE
           STOP RUN.
       END PROGRAM DEEP.
       END PROGRAM INNER.
       END PROGRAM NRC.
