       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEBUGGED.
       PROCEDURE DIVISION.
       FIRST-PARA.
           STOP 'A'.
           GO TO LAST-PARA.
       LAST-PARA.
           GOBACK.
