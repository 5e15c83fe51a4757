       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEALPH.
      * Moves into alphanumeric receivers: padding and cutting on the
      * right, JUSTIFIED RIGHT on the left, figurative constants at the
      * receiver's length, group moves as byte copies.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X5      PIC X(5).
       01 J5      PIC X(5) JUSTIFIED RIGHT.
       01 X3      PIC X(3).
       01 X8      PIC X(8).
       01 A4      PIC A(4).
       01 N4      PIC 9(4) VALUE 42.
       01 GA.
          05 GA1  PIC X(2) VALUE "AB".
          05 GA2  PIC 9(2) VALUE 34.
       01 GB.
          05 GB1  PIC X(3).
          05 GB2  PIC X(3).
       01 GC.
          05 GC1  PIC X(1).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "AB" TO X5.
           DISPLAY "[" X5 "]".
           MOVE "AB" TO J5.
           DISPLAY "[" J5 "]".
           MOVE "ABCDEFG" TO X5 J5.
           DISPLAY "[" X5 "][" J5 "]".
           MOVE X5 TO X3 X8.
           DISPLAY "[" X3 "][" X8 "]".
           MOVE "WXYZ" TO A4.
           DISPLAY "[" A4 "]".
           MOVE SPACES TO X5.
           DISPLAY "[" X5 "]".
           MOVE ZEROS TO X5.
           DISPLAY "[" X5 "]".
           MOVE ALL "AB" TO X5.
           DISPLAY "[" X5 "]".
           MOVE ALL "*" TO X8.
           DISPLAY "[" X8 "]".
           MOVE QUOTE TO X3.
           DISPLAY "[" X3 "]".
           MOVE N4 TO X5.
           DISPLAY "[" X5 "]".
           MOVE N4 TO X3.
           DISPLAY "[" X3 "]".
           MOVE 123 TO X5.
           DISPLAY "[" X5 "]".
           MOVE GA TO GB.
           DISPLAY "[" GB "]".
           MOVE "ABCDEFGHIJ" TO GB.
           DISPLAY "[" GB1 "][" GB2 "]".
           MOVE GB TO GC.
           DISPLAY "[" GC "]".
           MOVE GA TO X8.
           DISPLAY "[" X8 "]".
           MOVE SPACES TO GB.
           DISPLAY "[" GB "]".
           MOVE ALL "XY" TO GB.
           DISPLAY "[" GB "]".
           MOVE "12345678" TO X8.
           MOVE "AB" TO X8(3:2).
           DISPLAY "[" X8 "]".
           MOVE SPACES TO X8(2:3).
           DISPLAY "[" X8 "]".
           MOVE X8(5:3) TO X3.
           DISPLAY "[" X3 "]".
           STOP RUN.
