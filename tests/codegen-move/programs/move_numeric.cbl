       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVENUM.
      * Moves into numeric receivers of every usage: decimal points
      * aligned, digits cut on the left, the sign kept only where the
      * PICTURE has one.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z5      PIC 9(5).
       01 ZS5     PIC S9(5).
       01 Z32     PIC 9(3)V99.
       01 ZS32    PIC S9(3)V99.
       01 ZL      PIC S9(3) SIGN LEADING SEPARATE.
       01 ZT      PIC S9(3) SIGN TRAILING SEPARATE.
       01 B4      PIC S9(4) COMP.
       01 B4U     PIC 9(4) BINARY.
       01 B31     PIC S9(3)V9 COMP.
       01 B9      PIC S9(9) COMP.
       01 B18     PIC S9(18) COMP.
       01 C5      PIC S9(4) COMP-5.
       01 P5      PIC S9(5) COMP-3.
       01 P32     PIC S9(3)V99 COMP-3.
       01 P7      PIC S9(7) COMP-3.
       01 SRC6    PIC 9(6) VALUE 123456.
       01 SRCS    PIC S9(3)V99 VALUE -12.34.
       01 SRCP    PIC S9(5) COMP-3 VALUE -98765.
       01 SRCA    PIC X(4) VALUE "0077".
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 123456 TO Z5.
           DISPLAY "Z5 " Z5.
           MOVE -42 TO Z5 ZS5.
           DISPLAY "Z5 " Z5 " ZS5 " ZS5.
           MOVE 12.345 TO Z32.
           DISPLAY "Z32 " Z32.
           MOVE 1234.5 TO Z32.
           DISPLAY "Z32 " Z32.
           MOVE -7.5 TO ZS32.
           DISPLAY "ZS32 " ZS32.
           MOVE -5 TO ZL.
           MOVE 5 TO ZT.
           DISPLAY "ZL " ZL " ZT " ZT.
           MOVE 123456 TO B4.
           DISPLAY "B4 " B4.
           MOVE -5 TO B4U.
           DISPLAY "B4U " B4U.
           MOVE 1.25 TO B31.
           DISPLAY "B31 " B31.
           MOVE -1.25 TO B31.
           DISPLAY "B31 " B31.
           MOVE 987654321 TO B9.
           DISPLAY "B9 " B9.
           MOVE -123456789012345678 TO B18.
           DISPLAY "B18 " B18.
           MOVE 12345 TO C5.
           DISPLAY "C5 " C5.
           MOVE 1234567 TO P5.
           DISPLAY "P5 " P5.
           MOVE -3.14159 TO P32.
           DISPLAY "P32 " P32.
           MOVE SRC6 TO P7 B9 ZS5.
           DISPLAY "P7 " P7 " B9 " B9 " ZS5 " ZS5.
           MOVE SRCS TO Z5 ZS5 P32 B31.
           DISPLAY "Z5 " Z5 " ZS5 " ZS5 " P32 " P32 " B31 " B31.
           MOVE SRCP TO ZS5 P5 B9.
           DISPLAY "ZS5 " ZS5 " P5 " P5 " B9 " B9.
           MOVE SRCA TO Z5 P5 B4.
           DISPLAY "Z5 " Z5 " P5 " P5 " B4 " B4.
           MOVE ZERO TO Z5 P5 B4 ZS32.
           DISPLAY "Z5 " Z5 " P5 " P5 " B4 " B4 " ZS32 " ZS32.
           STOP RUN.
