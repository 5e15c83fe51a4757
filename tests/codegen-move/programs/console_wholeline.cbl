       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONSWHOL.
      * ACCEPT FROM CONSOLE takes one whole line of standard input, of
      * any length, cut to the receiver: the rest of a long line is
      * never the next ACCEPT's.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(5).
       01 B PIC X(5).
       PROCEDURE DIVISION.
           ACCEPT A FROM CONSOLE
           ACCEPT B FROM CONSOLE
           DISPLAY "[" A "][" B "]"
           STOP RUN.
