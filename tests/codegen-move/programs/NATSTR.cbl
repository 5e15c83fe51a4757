       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATSTR.
      * STRING of national items: ZERO, SPACE and QUOTE are national
      * characters as senders and as delimiters, a delimiter ends a
      * sender only where a character starts, POINTER counts bytes.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
      * A 0 B space
       01 S  PIC N(4) USAGE NATIONAL VALUE NX"8260824F82618140".
      * space B: the item D2 stands only across the two characters
       01 S2 PIC N(2) USAGE NATIONAL VALUE NX"81408261".
       01 D2 PIC N(1) USAGE NATIONAL VALUE NX"4082".
       01 O  PIC N(8) USAGE NATIONAL VALUE ALL NX"8262".
       01 O2 PIC N(3) USAGE NATIONAL VALUE ALL NX"FA57".
       01 O3 PIC N(2) USAGE NATIONAL VALUE ALL NX"FA57".
       01 P  PIC 99 VALUE 3.
       PROCEDURE DIVISION.
           STRING S DELIMITED BY ZERO QUOTE DELIMITED BY SIZE
               INTO O WITH POINTER P
           DISPLAY "ZERO " FUNCTION HEX-OF(O) " POINTER " P
           STRING S2 DELIMITED BY D2 INTO O2
           DISPLAY "ON A CHARACTER " FUNCTION HEX-OF(O2)
           STRING SPACE ZERO DELIMITED BY SIZE INTO O3
           DISPLAY "SENDERS " FUNCTION HEX-OF(O3)
           STRING S DELIMITED BY SIZE INTO O3
               ON OVERFLOW DISPLAY "OVERFLOW " FUNCTION HEX-OF(O3)
           END-STRING
           STOP RUN.
