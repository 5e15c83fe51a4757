       IDENTIFICATION DIVISION.
       PROGRAM-ID. RENUNDEF.
      * A RENAMES of an undefined item, then statements that use it
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 N2 PIC X.
       66  R RENAMES N1.
       PROCEDURE DIVISION.
           INITIALIZE R
           MOVE SPACE TO R
           DISPLAY R
           STOP RUN.
