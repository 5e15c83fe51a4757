       IDENTIFICATION DIVISION.
       PROGRAM-ID. WIDEARITH.
      * ADD, SUBTRACT, MULTIPLY and COMPUTE whose intermediate results
      * pass 18 digits, into packed, zoned and binary receivers: size
      * errors, high-order truncation, ROUNDED of negative values, mixed
      * scales, GIVING, several receivers and the 18-digit limits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 P18      PIC S9(18) COMP-3 VALUE 999999999999999999.
       01 P18B     PIC S9(18) COMP-3 VALUE 0.
       01 PU18     PIC 9(18) COMP-3 VALUE 0.
       01 P16      PIC S9(16)V99 COMP-3 VALUE -1234567890123456.78.
       01 P4       PIC S9(2)V99 COMP-3 VALUE 0.
       01 Z18      PIC S9(18) VALUE -999999999999999999.
       01 ZL       PIC S9(15)V999 SIGN LEADING SEPARATE VALUE 0.
       01 ZT       PIC S9(17)V9 SIGN TRAILING VALUE 0.
       01 ZU       PIC 9(18) VALUE 0.
       01 B18      PIC S9(18) COMP VALUE 999999999999999999.
       01 BU18     PIC 9(18) COMP VALUE 0.
       01 B9       PIC S9(9) COMP VALUE 0.
       01 BU9      PIC 9(9) BINARY VALUE 0.
       01 B4       PIC S9(4) COMP-4 VALUE 0.
       01 B2V      PIC S9(7)V99 COMP VALUE 0.
       01 C18      PIC S9(18) COMP-5 VALUE 0.
       01 C9       PIC S9(9) COMP-5 VALUE 0.
       01 CU4      PIC 9(4) COMP-5 VALUE 0.
       01 M10A     PIC S9(10) COMP-3 VALUE 9876543210.
       01 M10B     PIC S9(8)V99 VALUE -12345678.91.
       01 M5       PIC S9(3)V99 COMP-3 VALUE 0.
      * Binary values are shown through these display items.
       01 S1       PIC S9(18) SIGN LEADING SEPARATE.
       01 S2       PIC S9(18) SIGN LEADING SEPARATE.
       01 S3       PIC S9(18) SIGN LEADING SEPARATE.
       01 S4       PIC S9(18) SIGN LEADING SEPARATE.
       01 SV       PIC S9(7)V99 SIGN LEADING SEPARATE.
       PROCEDURE DIVISION.
      * Sums of 19 digits: size errors into each kind of receiver.
           ADD 1 TO P18 ON SIZE ERROR DISPLAY "SE P18 " P18
               NOT ON SIZE ERROR DISPLAY "NSE P18 " P18 END-ADD
           ADD 1 TO B18 ON SIZE ERROR
               MOVE B18 TO S1 DISPLAY "SE B18 " S1
               NOT ON SIZE ERROR DISPLAY "NSE B18" END-ADD
           SUBTRACT 1 FROM Z18 ON SIZE ERROR DISPLAY "SE Z18 " Z18
               END-SUBTRACT
           ADD P18 TO B18 GIVING P18B ON SIZE ERROR
               DISPLAY "SE GIV " P18B END-ADD
      * Without a size-error phrase: the high-order digits are lost.
           ADD P18 B18 GIVING P18B ZU BU18 C18 B9 BU9
           MOVE BU18 TO S1 MOVE C18 TO S2 MOVE B9 TO S3 MOVE BU9 TO S4
           DISPLAY "TR " P18B " " ZU " " S1 " " S2 " " S3 " " S4
           SUBTRACT P18 FROM Z18 GIVING P18B ZU ZL ZT B18
           MOVE B18 TO S1
           DISPLAY "TR " P18B " " ZU " " ZL " " ZT " " S1
      * Several receivers, only some of them wide, and a size error in
      * the middle one: the others are stored.
           MOVE 999999999999999999 TO B18
           MOVE 5 TO P18B
           MOVE 7 TO B9
           ADD 999999999999999990 TO P18B B18 B9 ON SIZE ERROR
               MOVE B18 TO S1 MOVE B9 TO S2
               DISPLAY "SE3 " P18B " " S1 " " S2 END-ADD
           SUBTRACT -1.5 P16 FROM ZT P18B
           DISPLAY "SUB " ZT " " P18B
      * Mixed scales, truncation toward zero and ROUNDED of negatives.
           ADD P16 TO ZL
           DISPLAY "MIX " ZL
           ADD P16 TO ZL ROUNDED B2V ROUNDED ON SIZE ERROR
               MOVE B2V TO SV DISPLAY "SE MIX " ZL " " SV END-ADD
           MOVE B2V TO SV
           DISPLAY "MIX " ZL " " SV
           MULTIPLY M10A BY M10B GIVING P16 ZT ROUNDED ZL
           DISPLAY "MUL " P16 " " ZT " " ZL
           MULTIPLY M10B BY M10A GIVING M5 ROUNDED ON SIZE ERROR
               DISPLAY "SE MUL " M5 END-MULTIPLY
           MOVE -0.055 TO ZL
           MULTIPLY 0.5 BY ZL GIVING M5 ROUNDED
           MULTIPLY 1000000000000000000 BY ZL GIVING P16 ROUNDED
           DISPLAY "RND " M5 " " P16
           MOVE 12.34 TO M5
           MULTIPLY M10A BY M5 ON SIZE ERROR DISPLAY "SE M5 " M5
               END-MULTIPLY
           MOVE 3 TO B18
           MULTIPLY P16 BY B18 ROUNDED ZT ROUNDED
           MOVE B18 TO S1
           DISPLAY "BY " S1 " " ZT
      * Unsigned receivers keep the magnitude.
           MULTIPLY M10A BY M10B GIVING PU18 BU18 ZU
           MOVE BU18 TO S1
           DISPLAY "UNS " PU18 " " S1 " " ZU
      * COMPUTE into binary receivers past 18 digits.
           COMPUTE B18 = M10A * M10B + 1
           COMPUTE C18 ROUNDED = M10A * M10B / 1
           COMPUTE B9 ROUNDED = M10B * 123456789.5
           COMPUTE B4 = M10A * M10A
           COMPUTE BU9 = M10A * M10B
           COMPUTE B2V ROUNDED = M10B * -0.005
           MOVE B18 TO S1 MOVE C18 TO S2 MOVE B9 TO S3 MOVE B4 TO S4
           MOVE B2V TO SV
           DISPLAY "CB " S1 " " S2 " " S3 " " S4 " " SV
           MOVE BU9 TO S1
           DISPLAY "CB " S1
           COMPUTE B4 = M10A * M10A ON SIZE ERROR
               MOVE B4 TO S4 DISPLAY "SE B4 " S4 END-COMPUTE
           COMPUTE C9 = M10A * 1000 + 1
           COMPUTE CU4 = M10A * M10B / M10B - 9876543209
           MOVE C9 TO S1 MOVE CU4 TO S2
           DISPLAY "C5 " S1 " " S2
      * The 38-digit limit: an 18-digit square and sums around it.
           MOVE 999999999999999999 TO P18 B18
           COMPUTE P18B = P18 * B18 + P18 - P18 * B18
           DISPLAY "LIM " P18B
           COMPUTE ZU = P18 * B18 + Z18 ON SIZE ERROR DISPLAY "SE LIM"
               END-COMPUTE
           COMPUTE ZU = (P18 * B18) / B18
           DISPLAY "LIM " ZU
           STOP RUN.
