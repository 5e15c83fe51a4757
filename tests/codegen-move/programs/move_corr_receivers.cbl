      * MOVE CORRESPONDING into several groups moves the pairs of each.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MC3.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          02 GX PIC X(4) VALUE "1234".
          02 GY PIC 9(2) VALUE 7.
       01 H.
          02 GX PIC X(4) VALUE SPACES.
       01 K.
          02 GY PIC 9(3) VALUE 0.
          02 GX PIC X(2) VALUE SPACES.
       PROCEDURE DIVISION.
           MOVE CORR G TO H K
           DISPLAY "[" H "][" K "]"
           STOP RUN.
