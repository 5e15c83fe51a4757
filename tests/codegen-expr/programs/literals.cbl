       IDENTIFICATION DIVISION.
       PROGRAM-ID. LITERALS.
      * Literals and figurative constants reach their receivers whole:
      * a signed fraction keeps its scale, a 19-digit literal all its
      * digits, ALL repeats its literal to the receiver's length.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 EDITED   PIC -9.99.
       01 SCALED   PIC S9V99 COMP-3.
       01 BIG      PIC 9(19).
       01 FIVE     PIC X(5).
       01 HEXA     PIC X(2).
       01 ZFILL    PIC X(3).
       PROCEDURE DIVISION.
           MOVE -1.50 TO EDITED
           DISPLAY EDITED
           MOVE -1.50 TO SCALED
           MOVE SCALED TO EDITED
           DISPLAY EDITED
           MOVE 1234567890123456789 TO BIG
           DISPLAY BIG
           MOVE ALL "AB" TO FIVE
           DISPLAY FIVE
           MOVE X"4142" TO HEXA
           DISPLAY HEXA
           MOVE ZERO TO ZFILL
           DISPLAY ZFILL
           STOP RUN.
