       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXITSEC.
      * EXIT SECTION right after a paragraph's name is not the header of
      * a section named EXIT: it is refused, as after a statement.
       PROCEDURE DIVISION.
       MAIN-S SECTION.
       P1.
           DISPLAY "P1".
       P2.
           EXIT SECTION.
           DISPLAY "AFTER".
       P3.
           STOP RUN.
