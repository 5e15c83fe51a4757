       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECCOPY.
      * MOVE from packed to packed, between zoned items without SIGN
      * clauses and from unsigned integers and text into packed items:
      * the digits lined up at the decimal point, surplus digits dropped
      * at both ends, odd and even digit counts, and the sign between
      * signed and unsigned items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PA       PIC S9(7)V99 COMP-3 VALUE -1234567.89.
       01 PB       PIC S9(7)V99 COMP-3 VALUE 7654321.01.
       01 PU       PIC 9(5)V9 COMP-3 VALUE 98765.4.
       01 P1       PIC S9(5)V9 COMP-3.
       01 P2       PIC S9(11)V999 COMP-3.
       01 P3       PIC 9(4) COMP-3.
       01 P4       PIC S9(4)V99 COMP-3.
       01 P5       PIC SV9(3) COMP-3.
       01 P6       PIC S9(18) COMP-3.
       01 P7       PIC 9(17)V9 COMP-3.
       01 ZA       PIC S9(5)V99 VALUE -12345.67.
       01 ZB       PIC S9(5)V99 VALUE 54321.09.
       01 ZU       PIC 9(5) VALUE 4321.
       01 Z1       PIC S9(3)V9.
       01 Z2       PIC 9(7)V9.
       01 Z3       PIC 9(3).
       01 Z4       PIC S9(4).
       01 Z5       PIC S9(5)V99.
       01 Z6       PIC 9(5)V99.
       01 Z7       PIC S9(18).
       01 Z8       PIC SV9(5).
       01 XA       PIC X(3) VALUE "987".
       01 R1       PIC S9(3) COMP-3.
       01 R2       PIC 9(7)V99 COMP-3.
       01 R3       PIC S9(2)V9 COMP-3.
       01 R4       PIC S9(5) COMP-3.
      * Data that is not plain digits moves as it stands.
       01 QX       PIC X(3) VALUE X"12A34D".
       01 Q5 REDEFINES QX PIC S9(5) COMP-3.
       01 Q7       PIC S9(7)V99 COMP-3.
       01 Q7X REDEFINES Q7 PIC X(5).
       01 Q3       PIC 9(3) COMP-3.
       01 Q3X REDEFINES Q3 PIC X(2).
       01 QN       PIC S9(5) COMP-3 VALUE -1000.
       01 QS       PIC S9(3) COMP-3.
       01 QSX REDEFINES QS PIC X(2).
       01 WX       PIC X(4) VALUE "1 3 ".
       01 W4 REDEFINES WX PIC 9(4).
       01 W6       PIC 9(6).
       01 W4B      PIC 9(4).
       PROCEDURE DIVISION.
           MOVE PA TO P1 P2 P3 P4 P5 P6 P7
           DISPLAY "PA " P1 " " P2 " " P3 " " P4 " " P5 " " P6 " " P7
           MOVE PB TO P1 P2 P3 P4 P5 P6 P7
           DISPLAY "PB " P1 " " P2 " " P3 " " P4 " " P5 " " P6 " " P7
           MOVE PU TO P1 P2 P3 P4 P5 P6 P7
           DISPLAY "PU " P1 " " P2 " " P3 " " P4 " " P5 " " P6 " " P7
           MOVE P4 TO P2
           MOVE P7 TO P6
           MOVE P2 TO P1
           DISPLAY "PP " P1 " " P2 " " P6
           MOVE ZA TO Z1 Z2 Z3 Z4 Z5 Z6 Z7 Z8
           DISPLAY "ZA " Z1 " " Z2 " " Z3 " " Z4 " " Z5 " " Z6 " " Z7
               " " Z8
           MOVE ZB TO Z1 Z2 Z3 Z4 Z5 Z6 Z7 Z8
           DISPLAY "ZB " Z1 " " Z2 " " Z3 " " Z4 " " Z5 " " Z6 " " Z7
               " " Z8
           MOVE ZU TO Z1 Z2 Z3 Z4 Z5 Z6 Z7 Z8
           DISPLAY "ZU " Z1 " " Z2 " " Z3 " " Z4 " " Z5 " " Z6 " " Z7
               " " Z8
           MOVE -7 TO Z4
           MOVE Z4 TO Z7
           MOVE Z7 TO Z1
           MOVE Z1 TO Z5
           DISPLAY "ZZ " Z7 " " Z1 " " Z5
           MOVE ZU TO R1 R2 R3 R4
           DISPLAY "ZR " R1 " " R2 " " R3 " " R4
           MOVE XA TO R1 R2 R3 R4
           DISPLAY "XR " R1 " " R2 " " R3 " " R4
           MOVE Q5 TO Q7 Q3
           MOVE QN TO QS
           IF Q7X = X"0012A3400D" AND Q3X = X"A34F" AND QSX = X"000D"
               DISPLAY "PACKED BYTES KEPT"
           ELSE
               DISPLAY "PACKED BYTES CHANGED"
           END-IF
           MOVE W4 TO W6 W4B
           DISPLAY "W " W6 "|" W4B "|"
           STOP RUN.
