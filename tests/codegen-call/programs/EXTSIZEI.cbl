       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTSIZEI.
      * An EXTERNAL item described larger by a program loaded from a
      * shared object (EXTSZS's 400-byte XI) than by this program: the
      * CALL ends the run with a line naming the item and both sizes.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 XI PIC X(8) EXTERNAL.
       PROCEDURE DIVISION.
           MOVE 'FROM-M' TO XI
           CALL 'EXTSZS'
           DISPLAY 'NOT REACHED'
           STOP RUN.
