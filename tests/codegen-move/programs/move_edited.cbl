       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEEDIT.
      * Moves into numeric-edited and alphanumeric-edited receivers.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 E1      PIC ZZZZ9.
       01 E2      PIC ***,**9.99.
       01 E3      PIC ZZ,ZZ9.99CR.
       01 E4      PIC ZZ,ZZ9.99DB.
       01 E5      PIC +ZZZ9.
       01 E6      PIC -ZZZ9.
       01 E7      PIC ZZZ9- .
       01 E8      PIC $$$,$$9.99.
       01 E9      PIC ZZZ9 BLANK WHEN ZERO.
       01 E10     PIC 99/99/99.
       01 E11     PIC 9(3).99.
       01 AE1     PIC XXBXX.
       01 AE2     PIC X(2)/X(2)/X(2).
       01 AE3     PIC 0XX0.
       01 SRC     PIC S9(5)V99 VALUE -1234.5.
       01 EDSRC   PIC ZZZ9.99 VALUE 56.78.
       01 N8      PIC 9(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 42 TO E1.
           DISPLAY "[" E1 "]".
           MOVE 1234.5 TO E2.
           DISPLAY "[" E2 "]".
           MOVE SRC TO E3 E4.
           DISPLAY "[" E3 "][" E4 "]".
           MOVE 1234.5 TO E3 E4.
           DISPLAY "[" E3 "][" E4 "]".
           MOVE 12 TO E5 E6 E7.
           DISPLAY "[" E5 "][" E6 "][" E7 "]".
           MOVE -12 TO E5 E6 E7.
           DISPLAY "[" E5 "][" E6 "][" E7 "]".
           MOVE 1234.56 TO E8.
           DISPLAY "[" E8 "]".
           MOVE 0 TO E9.
           DISPLAY "[" E9 "]".
           MOVE 7 TO E9.
           DISPLAY "[" E9 "]".
           MOVE 161226 TO E10.
           DISPLAY "[" E10 "]".
           MOVE 5.5 TO E11.
           DISPLAY "[" E11 "]".
           MOVE "ABCD" TO AE1.
           DISPLAY "[" AE1 "]".
           MOVE "161226" TO AE2.
           DISPLAY "[" AE2 "]".
           MOVE "XY" TO AE3.
           DISPLAY "[" AE3 "]".
           MOVE EDSRC TO N8.
           DISPLAY "[" N8 "]".
           MOVE EDSRC TO AE1.
           DISPLAY "[" AE1 "]".
           STOP RUN.
