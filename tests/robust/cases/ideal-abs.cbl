       IDENTIFICATION DIVISION.
       PROGRAM-ID. ABST.
      * IDEAL-ABS of numbers of up to 18 digits: items, packed, literals
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X    PIC S9(4)V9(3) VALUE -12.5.
       01 P    PIC S9(7) COMP-3 VALUE -77.
       01 Y    PIC Z(5)9.999.
       PROCEDURE DIVISION.
           COMPUTE Y = FUNCTION IDEAL-ABS(X)
           DISPLAY Y
           COMPUTE Y = FUNCTION IDEAL-ABS(P)
           DISPLAY Y
           COMPUTE Y = FUNCTION IDEAL-ABS(-1.25)
           DISPLAY Y
           STOP RUN.
