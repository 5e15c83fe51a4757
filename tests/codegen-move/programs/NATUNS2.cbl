       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATUNS2.
      * UNSTRING of national and DBCS items: ALL SPACES is the national
      * space, a delimiter is found only where a character starts,
      * COUNT IN and POINTER count bytes, and a right-justified
      * receiver or a reference is padded with national spaces as a
      * MOVE pads it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
      * A space space B , 0
       01 S  PIC N(6) USAGE NATIONAL VALUE NX"82608140814082618143824F".
      * space space B: NX"4081" stands only across characters
       01 Q  PIC N(3) USAGE NATIONAL VALUE NX"814081408261".
       01 A  PIC N(3) USAGE NATIONAL.
       01 B  PIC N(3) USAGE NATIONAL JUST RIGHT.
       01 C  PIC N(2) USAGE NATIONAL.
       01 R  PIC N(4) USAGE NATIONAL VALUE ALL NX"FA57".
       01 CA PIC 99.
       01 CB PIC 99.
       01 P  PIC 99 VALUE 1.
       01 T  PIC 99 VALUE 0.
       01 GR.
          05 G  PIC G(3) USAGE DISPLAY-1.
          05 D  PIC G(1) USAGE DISPLAY-1.
          05 G1 PIC G(2) USAGE DISPLAY-1.
          05 G2 PIC G(2) USAGE DISPLAY-1.
       01 GX REDEFINES GR PIC X(16).
       PROCEDURE DIVISION.
           UNSTRING S DELIMITED BY ALL SPACES OR NX"8143"
               INTO A COUNT IN CA B COUNT IN CB C
               WITH POINTER P TALLYING IN T
           DISPLAY "A " FUNCTION HEX-OF(A) " B " FUNCTION HEX-OF(B)
               " C " FUNCTION HEX-OF(C)
           DISPLAY "COUNTS " CA " " CB " POINTER " P " TALLY " T
           UNSTRING Q DELIMITED BY NX"4081" INTO A
           DISPLAY "ON A CHARACTER " FUNCTION HEX-OF(A)
           UNSTRING S DELIMITED BY SPACE INTO R(3:6)
           DISPLAY "REFERENCE " FUNCTION HEX-OF(R)
           MOVE X"82608140826181408261826182618261" TO GX
           UNSTRING G DELIMITED BY D INTO G1 G2
           DISPLAY "DBCS " FUNCTION HEX-OF(G1) " " FUNCTION HEX-OF(G2)
           STOP RUN.
