       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNSNODEL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC  PIC X(8) VALUE "12345678".
       01 N1   PIC 999.
       01 N2   PIC 99.
       01 X3   PIC XX JUST RIGHT.
       01 P    PIC 99 VALUE 1.
       01 S1   PIC S99 SIGN TRAILING SEPARATE.
       PROCEDURE DIVISION.
      * without DELIMITED BY each receiver takes as many characters as
      * it holds (a separate sign not counted), numeric and justified
      * receivers too
           UNSTRING SRC INTO N1 N2 X3 WITH POINTER P
           DISPLAY "[" N1 "][" N2 "][" X3 "][" P "]"
           MOVE 1 TO P
           UNSTRING SRC INTO S1 N1 WITH POINTER P
           DISPLAY "[" S1 "][" N1 "][" P "]"
           STOP RUN.
