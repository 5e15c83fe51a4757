       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLTFIX.
      * A floating-point value stored into a fixed-point item is its
      * exact binary value rounded in the receiver's last place, with at
      * most 18 (COMP-2, results, literals) or 9 (COMP-1) significant
      * digits, the rest zero: by MOVE, the arithmetic verbs, ROUNDED,
      * INITIALIZE and the VALUE of an edited item, into zoned, packed,
      * binary and edited items. The VALUE of a numeric item must fit
      * it and is the literal's own value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D2  COMP-2.
       01 D1  COMP-1.
       01 Z2  PIC S9V99 SIGN LEADING SEPARATE.
       01 P2  PIC S9(3)V99 COMP-3.
       01 B2  PIC S9(3)V99 COMP.
       01 E2  PIC -ZZ9.99.
       01 W   PIC 9(5)V9(20).
       01 S3  PIC 9(3)V99.
       01 CK  PIC S9(3)V99 SIGN LEADING SEPARATE.
       01 V1  PIC S9V9(3) SIGN LEADING SEPARATE VALUE -1.235E+0.
       01 V2  PIC S9V9(3) COMP-3 VALUE 1.235E+0.
       01 V3  PIC S9V9(3) COMP VALUE 2.675E+0.
       01 V4  PIC ZZ9.99- VALUE -1.235E+0.
       01 V5  PIC 9V9(17) VALUE 1.1E+0.
       01 Z18 PIC S9(10)V9(8) SIGN LEADING SEPARATE VALUE 7885696282.25.
       01 I18 PIC 9(18) VALUE 987654321987654321.
       01 Q18 PIC S9(14)V9(4) SIGN LEADING SEPARATE
                  VALUE -98765432109876.5432.
       01 G.
          05 GN PIC 9V99.
          05 GP PIC 9V99 COMP-3.
       PROCEDURE DIVISION.
      * 2.345 is 2.34500000000000019..., 2.675 is 2.67499999999999982...
           MOVE 2.345 TO D2
           MOVE D2 TO Z2 P2 B2 E2 MOVE B2 TO CK
           DISPLAY "1:" Z2 " " P2 " " CK " [" E2 "]"
           MOVE 2.675 TO D2
           MOVE D2 TO Z2 P2 B2 E2 MOVE B2 TO CK
           DISPLAY "2:" Z2 " " P2 " " CK " [" E2 "]"
           COMPUTE D2 = -2.675
           MOVE D2 TO Z2 P2 B2 E2 MOVE B2 TO CK
           DISPLAY "3:" Z2 " " P2 " " CK " [" E2 "]"
      * ROUNDED rounds the exact value once, not its rounded digits
           MOVE 2.675 TO D2
           COMPUTE Z2 ROUNDED = D2
           DISPLAY "4:" Z2
           MOVE 0 TO Z2
           ADD D2 TO Z2
           DISPLAY "5:" Z2
           MULTIPLY 1 BY D2 GIVING P2 ROUNDED
           DISPLAY "6:" P2
           SUBTRACT D2 FROM 0 GIVING B2 MOVE B2 TO CK
           DISPLAY "7:" CK
           DIVIDE D2 BY 3 GIVING S3
           DISPLAY "8:" S3
      * a COMP-1 of 0.1 is 0.100000001490116...: nine digits of it
           MOVE 0.1 TO D1
           MOVE D1 TO W
           DISPLAY "9:" W
      * a COMP-2 of 0.1 is 0.1000000000000000055...: eighteen digits
           MOVE 0.1 TO D2
           MOVE D2 TO W
           DISPLAY "10:" W
      * rounding that carries past the integer places is a size error
           COMPUTE D2 = 999.996
           MOVE 1 TO S3
           COMPUTE S3 = D2 ON SIZE ERROR DISPLAY "11:SIZE " S3
             NOT ON SIZE ERROR DISPLAY "11:" S3 END-COMPUTE
           COMPUTE D2 = 999.994
           COMPUTE S3 = D2 ON SIZE ERROR DISPLAY "12:SIZE " S3
             NOT ON SIZE ERROR DISPLAY "12:" S3 END-COMPUTE
           MOVE V3 TO CK
           DISPLAY "13:" V1 " " V2 " " CK " [" V4 "] " V5
           INITIALIZE G REPLACING NUMERIC DATA BY 1.235E+0
           DISPLAY "14:" GN " " GP
      * a fixed-point value of more than 15 digits becomes the double
      * nearest it
           MOVE Z18 TO D2 MOVE D2 TO Z18 DISPLAY "15:" Z18
           MOVE I18 TO D2 MOVE D2 TO I18 DISPLAY "16:" I18
           MOVE Q18 TO D2 MOVE D2 TO Q18 DISPLAY "17:" Q18
           STOP RUN.
