       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCIN.
      * ACCEPT from standard input: one line per ACCEPT, blank-filled or
      * cut to the receiver; a reference-modified receiver takes only its
      * part; blanks at the end of input.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X5     PIC X(5).
       01 X10    PIC X(10).
       01 N3     PIC 9(3).
       01 T.
          05 E   PIC X(3) OCCURS 2.
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT X5.
           DISPLAY "[" X5 "]".
           ACCEPT X5 FROM SYSIN.
           DISPLAY "[" X5 "]".
           ACCEPT N3.
           DISPLAY "[" N3 "]".
           MOVE ALL "-" TO T.
           ACCEPT E (2).
           DISPLAY "[" T "]".
           MOVE ALL "*" TO X10.
           ACCEPT X10 (3:4).
           DISPLAY "[" X10 "]".
           ACCEPT X5.
           DISPLAY "[" X5 "]".
           STOP RUN.
