       IDENTIFICATION DIVISION.
       PROGRAM-ID. LENDBCS.
      * A DBCS reference counts characters of two bytes; LENGTH OF and
      * FUNCTION LENGTH of it give the bytes it selects, as of the whole
      * item. A national literal counts its characters as a national
      * item does, an odd byte count completed to a whole character.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 GR.
          05 G  PIC G(5) USAGE DISPLAY-1.
       01 GX REDEFINES GR PIC X(10).
       01 L1 PIC 9(4).
       01 L2 PIC 9(4).
       01 P  PIC 9 VALUE 2.
       PROCEDURE DIVISION.
           MOVE X"82608261826282638264" TO GX
           MOVE LENGTH OF G TO L1 MOVE FUNCTION LENGTH(G) TO L2
           DISPLAY "G      " L1 " " L2
           MOVE LENGTH OF G(2:) TO L1 MOVE FUNCTION LENGTH(G(2:)) TO L2
           DISPLAY "G(2:)  " L1 " " L2 " " FUNCTION HEX-OF(G(2:))
           MOVE LENGTH OF G(2:3) TO L1
           MOVE FUNCTION LENGTH(G(2:3)) TO L2
           DISPLAY "G(2:3) " L1 " " L2 " " FUNCTION HEX-OF(G(2:3))
           MOVE FUNCTION LENGTH(G(P:)) TO L2
           DISPLAY "G(P:)  " L2
           MOVE FUNCTION LENGTH(N"012") TO L1
           MOVE FUNCTION LENGTH(N"AB") TO L2
           DISPLAY "N LITERALS " L1 " " L2
           MOVE FUNCTION LENGTH(NX"82608261") TO L1
           DISPLAY "NX LITERAL " L1
           STOP RUN.
