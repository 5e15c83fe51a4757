       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPFORM.
      * Operands of every kind joined into one line per DISPLAY; numeric
      * items shown by usage: zoned digits as stored, signed values with
      * their sign, packed digits with a leading sign.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 U5      PIC 9(5) VALUE 123.
       01 S3      PIC S9(3) VALUE -12.
       01 S3P     PIC S9(3) VALUE 45.
       01 SL      PIC S9(3) VALUE -7 SIGN LEADING SEPARATE.
       01 D52     PIC S9(3)V99 VALUE -1.5.
       01 C4      PIC S9(4) COMP VALUE -1234.
       01 C4U     PIC 9(4) COMP VALUE 42.
       01 P5      PIC S9(5) COMP-3 VALUE -321.
       01 P3U     PIC 9(3) COMP-3 VALUE 7.
       01 A10     PIC X(10) VALUE "ABC".
       01 GRP.
          05 G1   PIC X(3) VALUE "XYZ".
          05 G2   PIC 9(2) VALUE 12.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "HELLO" " " "WORLD".
           DISPLAY "[" A10 "]".
           DISPLAY GRP.
           DISPLAY U5 " " S3 " " S3P.
           DISPLAY SL " " D52.
           DISPLAY C4 " " C4U.
           DISPLAY P5 " " P3U.
           DISPLAY 123 " " -1.5 " " 007.
           DISPLAY "NO-" WITH NO ADVANCING.
           DISPLAY "ADVANCING".
           DISPLAY "[" SPACE "|" ZERO "|" QUOTE "]".
           DISPLAY A10(2:2) "|" GRP(2:4).
           STOP RUN.
