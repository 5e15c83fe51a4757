       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITINS.
      * Insertion characters in edited pictures: a single currency or
      * sign symbol stays fixed before zero insertions, a floating
      * string and zero suppression take in the blank insertions that
      * follow them.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 E1 PIC $0(10)999.
       01 E2 PIC $$$B999.99.
       01 E3 PIC ***B**9.
       01 E4 PIC ZZBZZ9.
       01 E5 PIC +0099.
       01 E6 PIC ++B+9.
       01 E7 PIC 9B(5)99.
       01 E8 PIC $$$,$$9.99.
       PROCEDURE DIVISION.
           MOVE 1492 TO E1. MOVE 123.45 TO E2. MOVE 12 TO E3 E4.
           MOVE -12 TO E5 E6. MOVE 333 TO E7. MOVE 12.5 TO E8.
           DISPLAY "[" E1 "][" E2 "][" E3 "][" E4 "]".
           DISPLAY "[" E5 "][" E6 "][" E7 "][" E8 "]".
           MOVE 123456 TO E3 E4. MOVE 1234 TO E6 E8.
           DISPLAY "[" E3 "][" E4 "][" E6 "][" E8 "]".
           STOP RUN.
