       IDENTIFICATION DIVISION.
       PROGRAM-ID. WIDENOTRUNC.
      * Results past 18 digits stored into binary items without
      * truncation to the PICTURE (compiled with --notrunc, and COMP-5):
      * 2- and 4-byte items keep a value of the 32-bit range in their
      * width and take 0 beyond it, an 8-byte item the nearest 64-bit
      * value, COMP-5 its low 64 bits; the size check still counts the
      * PICTURE digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 P18      PIC S9(18) COMP-3 VALUE 12345.
       01 B4       PIC S9(4) COMP VALUE 0.
       01 BU4      PIC 9(4) COMP VALUE 0.
       01 B18      PIC S9(18) COMP VALUE 0.
       01 C9       PIC S9(9) COMP-5 VALUE 0.
       01 C18      PIC S9(18) COMP-5 VALUE 0.
       01 S1       PIC S9(20) SIGN LEADING SEPARATE.
       01 S1X REDEFINES S1 PIC X(21).
       PROCEDURE DIVISION.
           COMPUTE B4 = P18 * 1 + 1
           MOVE B4 TO S1
           DISPLAY "B4 " S1X
           COMPUTE B4 = P18 * 10 + 3
           MOVE B4 TO S1
           DISPLAY "B4 " S1X
           COMPUTE B4 = P18 * 1000000 * 1000
           MOVE B4 TO S1
           DISPLAY "B4 " S1X
           MOVE 7 TO B4
           COMPUTE B4 = P18 * 1 + 1 ON SIZE ERROR DISPLAY "SE B4"
               END-COMPUTE
           MOVE B4 TO S1
           DISPLAY "B4 " S1X
           COMPUTE BU4 = P18 * -1
           MOVE BU4 TO S1
           DISPLAY "BU4 " S1X
           COMPUTE B18 = P18 * 1000000000000000
           MOVE B18 TO S1
           DISPLAY "B18 " S1X
           MULTIPLY P18 BY -1000000000000000 GIVING B18
           MOVE B18 TO S1
           DISPLAY "B18 " S1X
           ADD P18 1000000000000000000 999999999999999999 GIVING C18
           MOVE C18 TO S1
           DISPLAY "C18 " S1X
           COMPUTE C18 = P18 * 1000000000000000
           MOVE C18 TO S1
           DISPLAY "C18 " S1X
           COMPUTE C9 = P18 * 1000000000000000
           MOVE C9 TO S1
           DISPLAY "C9 " S1X
           MOVE 100000 TO C9
           MULTIPLY P18 BY C9
           MOVE C9 TO S1
           DISPLAY "C9 " S1X
           STOP RUN.
