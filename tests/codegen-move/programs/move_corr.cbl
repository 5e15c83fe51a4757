       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVECORR.
      * MOVE CORRESPONDING pairs subordinates by name, depth first in the
      * receiving group's order; OCCURS, REDEFINES and FILLER items never
      * pair.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC.
          05 A     PIC 9(3) VALUE 123.
          05 B     PIC X(4) VALUE "BBBB".
          05 T     PIC X(2) OCCURS 2 VALUE "TT".
          05 C.
             10 C1 PIC X(2) VALUE "C1".
             10 C2 PIC S9(3) VALUE -5.
          05 D     PIC X(3) VALUE "DDD".
          05 FILLER PIC X(3) VALUE "FFF".
          05 E     PIC X(2) VALUE "EE".
       01 DST.
          05 D     PIC X(5).
          05 C.
             10 C2 PIC S9(5) COMP-3.
             10 C3 PIC X(2).
          05 A     PIC 9(5)V9.
          05 T     PIC X(2).
          05 X     PIC X(2).
          05 FILLER PIC X(3).
          05 E     PIC X(2).
          05 ER REDEFINES E PIC 9(2).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE ALL "-" TO DST.
           MOVE CORRESPONDING SRC TO DST.
           DISPLAY "[" D OF DST "][" C3 "][" A OF DST "][" T OF DST "]".
           DISPLAY "[" X "][" E OF DST "]".
           DISPLAY C2 OF DST.
           STOP RUN.
