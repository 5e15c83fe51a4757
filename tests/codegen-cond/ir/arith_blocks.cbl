       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARBLK.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  S            PIC S9V9 COMP.
       01  U            PIC 9V9 COMP.
       01  X            PIC 9(3).
       PROCEDURE DIVISION.
           COMPUTE S ROUNDED = 2.25.
           COMPUTE U ROUNDED = 1.25.
           ADD 1 TO X X X ON SIZE ERROR CONTINUE.
           STOP RUN.
