       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATHILO.
      * Under a collating sequence whose lowest character is "A",
      * LOW-VALUE moved to an alphanumeric item is "A", but on a
      * national item it stays the character 0000 that VALUE LOW-VALUE
      * stores and comparisons use; HIGH-VALUE likewise FFFF.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       OBJECT-COMPUTER. X PROGRAM COLLATING SEQUENCE IS ALPH.
       SPECIAL-NAMES. ALPHABET ALPH IS "A" THRU "Z".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N  PIC N(2) USAGE NATIONAL.
       01 VH PIC N(2) USAGE NATIONAL VALUE HIGH-VALUE.
       01 VL PIC N(2) USAGE NATIONAL VALUE LOW-VALUE.
       01 X  PIC X(2).
       PROCEDURE DIVISION.
           MOVE LOW-VALUE TO N X
           DISPLAY "MOVE LOW  " FUNCTION HEX-OF(N) " "
                   FUNCTION HEX-OF(X)
           DISPLAY "VALUE LOW " FUNCTION HEX-OF(VL)
           IF N = LOW-VALUE AND N = VL
              DISPLAY "LOW EQUAL" ELSE DISPLAY "LOW UNEQUAL".
           MOVE HIGH-VALUE TO N
           DISPLAY "MOVE HIGH " FUNCTION HEX-OF(N)
           DISPLAY "VALUE HIGH " FUNCTION HEX-OF(VH)
           IF N = HIGH-VALUE AND N = VH
              DISPLAY "HIGH EQUAL" ELSE DISPLAY "HIGH UNEQUAL".
           STOP RUN.
