       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATREF2.
      * References to national items, whose start and length count
      * bytes, hold national characters: alphanumeric literals and
      * integers in their full-width forms, padded with national
      * spaces; a byte that no whole character fills takes the first
      * byte of the character that would stand there. A sender inside
      * its receiver is moved whole.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A  PIC N(4) USAGE NATIONAL VALUE ALL NX"8261".
       01 B  PIC N(1) USAGE NATIONAL VALUE NX"8262".
       01 TB.
          05 TE PIC N(2) USAGE NATIONAL OCCURS 2 VALUE NX"FA57FA57".
       01 I  PIC 9 VALUE 2.
       PROCEDURE DIVISION.
           MOVE "AB" TO A(1:6)
           DISPLAY "ALPHANUMERIC " FUNCTION HEX-OF(A)
           MOVE 12 TO A(5:4)
           DISPLAY "INTEGER " FUNCTION HEX-OF(A)
           MOVE NX"824F" TO A(1:3)
           DISPLAY "ODD LENGTH " FUNCTION HEX-OF(A)
           MOVE ZERO TO A(2:3)
           DISPLAY "ODD START " FUNCTION HEX-OF(A)
           MOVE B TO A(1:4)
           DISPLAY "ITEM " FUNCTION HEX-OF(A)
           MOVE HIGH-VALUE TO A(7:2)
           DISPLAY "HIGH-VALUE " FUNCTION HEX-OF(A)
           MOVE A(3:4) TO A(1:6)
           DISPLAY "OVERLAP " FUNCTION HEX-OF(A)
           MOVE SPACES TO TE(I)(1:2)
           DISPLAY "TABLE " FUNCTION HEX-OF(TB)
           STOP RUN.
