      * A national-edited item is described and moves with its group,
      * but its editing is not supported: as an operand of its own it is
      * refused where it stands.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATEDIT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          02 NX PIC NN/NN USAGE NATIONAL.
       01 NT PIC N(4) VALUE N"AB".
       01 H PIC X(10).
       PROCEDURE DIVISION.
           MOVE G TO H
           MOVE NT TO NX
           DISPLAY NX
           STOP RUN.
