       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATMOVE.
      * National receivers are padded with DBCS spaces (bytes 81 40):
      * after the sender, or before it with JUSTIFIED RIGHT; a receiver
      * as long as the sender takes it whole.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N4     PIC N(4).
       01 NJ     PIC N(4) JUSTIFIED RIGHT.
       01 N1     PIC N(1).
       01 X8     PIC X(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE N"AB" TO N4 NJ N1.
           MOVE N4 TO X8.
           DISPLAY "[" X8 "]".
           MOVE NJ TO X8.
           DISPLAY "[" X8 "]".
           MOVE N1 TO X8.
           DISPLAY "[" X8 "]".
           STOP RUN.
