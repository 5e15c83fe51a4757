       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATNUM.
      * A national sender of a numeric receiver gives the number its
      * text spells, as an alphanumeric sender of the same text does.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N3     PIC N(3).
       01 N2     PIC N(2).
       01 A3     PIC X(3).
       01 A2     PIC X(2).
       01 X3     PIC 9(3).
       01 X5     PIC 9(5).
       PROCEDURE DIVISION.
           MOVE "123" TO N3 A3.
           MOVE "45" TO N2 A2.
           MOVE N3 TO X3.
           DISPLAY "[" X3 "]".
           MOVE A3 TO X3.
           DISPLAY "[" X3 "]".
           MOVE N2 TO X5.
           DISPLAY "[" X5 "]".
           MOVE A2 TO X5.
           DISPLAY "[" X5 "]".
           STOP RUN.
