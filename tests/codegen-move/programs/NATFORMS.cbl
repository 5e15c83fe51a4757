       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATFORMS.
      * National and DBCS items hold the same bytes whichever way they
      * get their value: an odd national literal is completed to a
      * whole character and padded with national spaces; DBCS SPACES
      * and INITIALIZE give DBCS spaces; each element of a table and a
      * long item hold what a short one does.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NN  PIC N(3) VALUE N"012".
       01 NB  PIC N(3).
       01 NL  PIC N(5) VALUE ALL N"012".
       01 G1  PIC G(2) USAGE DISPLAY-1 VALUE SPACES.
       01 G2  PIC G(2) USAGE DISPLAY-1.
       01 GR.
          05 GX PIC X(2).
          05 GN PIC N(2) USAGE NATIONAL.
          05 GG PIC G(1) USAGE DISPLAY-1.
       01 NT.
          05 NE PIC N(2) USAGE NATIONAL OCCURS 2 VALUE NX"8260".
       01 BIG PIC N(40000) VALUE N"AB".
       01 BGU PIC N(40000) USAGE NATIONAL VALUE NX"826082".
       PROCEDURE DIVISION.
           MOVE N"012" TO NB
           DISPLAY "VALUE N     " FUNCTION HEX-OF(NN)
           DISPLAY "MOVE N      " FUNCTION HEX-OF(NB)
           IF NN = N"012" DISPLAY "NN = N-LIT" ELSE DISPLAY "NN NOT".
           DISPLAY "VALUE ALL N " FUNCTION HEX-OF(NL)
           DISPLAY "G SPACES    " FUNCTION HEX-OF(G1)
           MOVE G"XY" TO G2
           INITIALIZE G2
           DISPLAY "INIT G      " FUNCTION HEX-OF(G2)
           MOVE ALL "Z" TO GR
           INITIALIZE GR
           DISPLAY "INIT GROUP  " FUNCTION HEX-OF(GR)
           DISPLAY "TABLE       " FUNCTION HEX-OF(NT)
           DISPLAY "LONG        " FUNCTION HEX-OF(BIG(1:6))
             " " FUNCTION HEX-OF(BIG(79997:4))
           DISPLAY "LONG NX     " FUNCTION HEX-OF(BGU(1:6))
             " " FUNCTION HEX-OF(BGU(79997:4))
           STOP RUN.
