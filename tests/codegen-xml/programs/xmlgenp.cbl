      * XML GENERATE of numeric items with scaling positions P: each
      * value appears at its full magnitude, in the form of an item of
      * as many digit positions without P (no leading zeros, a point
      * only before decimal places, a leading "-" when negative), for
      * DISPLAY, SIGN SEPARATE, packed and binary items, and in a group
      * with an OCCURS DEPENDING ON table. Items without P beside them:
      * the "-" stands right before the first digit shown, and a picture
      * that ends in V has no point.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(2000).
       01 CNT PIC 9(4) VALUE 0.
       01 N PIC 9 VALUE 2.
       01 REC.
          02 A1 PIC 9(2)PP VALUE 1200.
          02 A2 PIC 9(2)PP VALUE 500.
          02 A3 PIC 9(2)PP VALUE 0.
          02 A4 PIC 9PPP VALUE 7000.
          02 B1 PIC S9(2)PP VALUE -1200.
          02 B2 PIC S9(2)PP VALUE 1200.
          02 B3 PIC S9(2)PP VALUE -100.
          02 C1 PIC PP9(2) VALUE .0012.
          02 C2 PIC PP99 VALUE 0.
          02 C3 PIC VPP99 VALUE .0034.
          02 C4 PIC P9 VALUE .09.
          02 D1 PIC SP9(2) VALUE -.012.
          02 D2 PIC SP9(2) VALUE .012.
          02 D3 PIC SVPP9 VALUE -.005.
          02 E1 PIC S9(3)P(2) COMP-3 VALUE -12300.
          02 E2 PIC SPP9(3) PACKED-DECIMAL VALUE -.00456.
          02 E3 PIC 9(2)P(3) BINARY VALUE 45000.
          02 E4 PIC SP9(4) COMP-5 VALUE -.01234.
          02 E5 PIC S9(4)P COMP VALUE -98760.
          02 F1 PIC S9(2)PP SIGN LEADING SEPARATE VALUE -3400.
          02 F2 PIC SPP9 SIGN TRAILING SEPARATE VALUE -.007.
          02 F3 PIC S9PP SIGN TRAILING SEPARATE VALUE 800.
          02 G1 PIC 9(4) VALUE 1200.
          02 G2 PIC V99 VALUE .05.
          02 G3 PIC 9V99 VALUE .05.
          02 G4 PIC S9(4) VALUE -1200.
          02 H1 PIC S9(3)V99 VALUE -12.5.
          02 H2 PIC SV99 VALUE -.5.
          02 H3 PIC S9V99 VALUE -.5.
          02 H4 PIC S9(5) VALUE -7.
          02 H5 PIC 99V VALUE 12.
          02 H6 PIC S99V VALUE -3.
          02 H7 PIC S99V VALUE 45.
          02 H8 PIC S9(3)V99 VALUE 0.
          02 H9 PIC S9(3)V99 VALUE 3.25.
          02 I1 PIC S9(5)V99 COMP-3 VALUE -12.5.
          02 I2 PIC S9(4) BINARY VALUE -7.
          02 I3 PIC S9(4)V9 COMP-5 VALUE -.5.
          02 I4 PIC S9(3)PP COMP VALUE -100.
          02 I5 PIC S9(3)V99 SIGN LEADING SEPARATE VALUE -12.5.
          02 I6 PIC S9(5) SIGN TRAILING SEPARATE VALUE -7.
          02 I7 PIC S9(5) SIGN TRAILING SEPARATE VALUE 7.
       01 OG.
          02 OT OCCURS 1 TO 3 DEPENDING ON N.
             03 OA PIC S9(2)PP VALUE -4500.
             03 OB PIC PP9 VALUE .003.
             03 OC PIC S9(3)V9 VALUE -1.5.
             03 OD PIC 9(3)V VALUE 6.
       PROCEDURE DIVISION.
           XML GENERATE DOC FROM REC COUNT IN CNT
           DISPLAY DOC (1:CNT)
           XML GENERATE DOC FROM OG COUNT IN CNT
           DISPLAY DOC (1:CNT)
           GOBACK.
