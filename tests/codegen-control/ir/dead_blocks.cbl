       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEADBB.
       PROCEDURE DIVISION.
       P1.
           GO TO P3.
           DISPLAY "NEVER".
       P2.
           DISPLAY "UNUSED".
       P3.
           DISPLAY "DONE".
           STOP RUN.
