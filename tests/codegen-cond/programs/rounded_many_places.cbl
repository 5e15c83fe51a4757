       IDENTIFICATION DIVISION.
       PROGRAM-ID. RNDPLACE.
      * Products with more than 19 decimal places above the receiver's:
      * rounded and truncated into binary and packed receivers.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC V9(9) VALUE .999999999.
       01 B PIC SV9(14) VALUE -.99999999999999.
       01 R1 PIC S9(3)V9(2) COMP VALUE 1.
       01 R2 PIC S9(3)V9(2) COMP VALUE 1.
       01 C PIC S9(1)V9(7) COMP VALUE .0009862.
       01 D PIC SVP(5)9(9) COMP-5 VALUE .00000079067725.
       01 R3 PIC 9(12) COMP-5 VALUE 80196817.
       01 E PIC VP(3)9(6) COMP-5 VALUE .000006726.
       01 F PIC SVP(3)9(11) BINARY VALUE .00007601953668.
       01 R4 PIC 9(17) COMP-3 VALUE 10142789.
       PROCEDURE DIVISION.
           MULTIPLY A BY B GIVING R1 ROUNDED R2.
           DISPLAY "A " R1 " " R2.
           MULTIPLY C BY D GIVING R3.
           DISPLAY "B " R3.
           MULTIPLY E BY F GIVING R4 ROUNDED.
           DISPLAY "C " R4.
           STOP RUN.
