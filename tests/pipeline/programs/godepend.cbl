       IDENTIFICATION DIVISION.
       PROGRAM-ID. GODEPEND.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9.
       01 Y PIC S9(4) COMP.
       PROCEDURE DIVISION.
       A-PARA.
           MOVE 2 TO X
           GO TO P1 P2 P3 DEPENDING ON X.
           DISPLAY 'NO TARGET'.
       P1.
           DISPLAY 'P1'.
           GO TO B-PARA.
       P2.
           DISPLAY 'P2'.
           GO TO B-PARA.
       P3.
           DISPLAY 'P3'.
       B-PARA.
           MOVE 0 TO X
           GO TO P1 P2 P3 DEPENDING ON X.
           DISPLAY 'ZERO FALLS THROUGH'.
           MOVE -1 TO Y
           GO TO C-SECTION DEPENDING ON Y.
           DISPLAY 'NEGATIVE FALLS THROUGH'.
           MOVE 1 TO Y
           GO TO C-SECTION DEPENDING ON Y.
           DISPLAY 'NOT HERE'.
       C-SECTION SECTION.
           DISPLAY 'C'.
           MOVE 4 TO RETURN-CODE
           STOP RUN.
