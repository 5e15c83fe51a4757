       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPERANDS.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CONSOLE IS crt.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X.
       01 X PIC 9.
       PROCEDURE DIVISION.
       P0.
           ALTER P1 TO PROCEED TO P2 P3 TO P4.
           DISPLAY A "L" UPON crt WITH NO ADVANCING.
           GO TO P1 P2 DEPENDING ON X.
       P1.
           GO TO P2.
       P2.
           EXIT.
       P3.
           GO TO P4.
       P4.
           STOP RUN.
