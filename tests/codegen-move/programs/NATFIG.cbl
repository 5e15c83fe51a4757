       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATFIG.
      * A figurative constant on a national item is the character a
      * MOVE stores, whether it comes by VALUE, by MOVE or by
      * INITIALIZE REPLACING, and compares equal to the item that holds
      * it: ZERO is the full-width zero, QUOTE the full-width quotation
      * mark, HIGH-VALUE and LOW-VALUE FFFF and 0000.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 VALS.
          05 V PIC N(2) USAGE NATIONAL OCCURS 4.
       01 VZ PIC N(2) USAGE NATIONAL VALUE ZERO.
       01 VQ PIC N(2) USAGE NATIONAL VALUE QUOTE.
       01 VH PIC N(2) USAGE NATIONAL VALUE HIGH-VALUE.
       01 VL PIC N(2) USAGE NATIONAL VALUE LOW-VALUE.
       01 M  PIC N(2) USAGE NATIONAL.
       01 G.
          05 GN PIC N(2) USAGE NATIONAL.
       PROCEDURE DIVISION.
           MOVE VZ TO V(1) MOVE VQ TO V(2) MOVE VH TO V(3)
           MOVE VL TO V(4)
           DISPLAY "VALUE " FUNCTION HEX-OF(VALS)
           MOVE ZERO TO V(1) MOVE QUOTE TO V(2) MOVE HIGH-VALUE TO V(3)
           MOVE LOW-VALUE TO V(4)
           DISPLAY "MOVE  " FUNCTION HEX-OF(VALS)
           INITIALIZE G REPLACING NATIONAL BY ZERO
           DISPLAY "INIT  " FUNCTION HEX-OF(G)
           IF VZ = ZERO AND V(1) = ZERO AND ZERO = GN
              DISPLAY "ZERO EQUAL" ELSE DISPLAY "ZERO UNEQUAL".
           IF VQ = QUOTE AND V(2) = QUOTE
              DISPLAY "QUOTE EQUAL" ELSE DISPLAY "QUOTE UNEQUAL".
           IF VH = HIGH-VALUE AND V(3) = HIGH-VALUE
              DISPLAY "HIGH EQUAL" ELSE DISPLAY "HIGH UNEQUAL".
           IF VL = LOW-VALUE AND V(4) = LOW-VALUE
              DISPLAY "LOW EQUAL" ELSE DISPLAY "LOW UNEQUAL".
           MOVE NX"824F8250" TO M
           IF M = ZERO DISPLAY "01 ZERO" ELSE DISPLAY "01 NOT ZERO".
           STOP RUN.
