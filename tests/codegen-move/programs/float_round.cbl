       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLTRND.
      * Floating-point values moved to fixed-point receivers round in
      * the receiver's last digit, halves away from zero: binary, zoned,
      * edited and wide receivers, a receiver with scaling positions,
      * COMP-1, an external floating-point item and literals.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  F2 COMP-2.
       01  F1 COMP-1.
       01  EF PIC -9.99E+99.
       01  S1 PIC S9V9.
       01  SE PIC -9.9.
       01  PP PIC 999PP.
       01  N2 PIC 9V99.
       01  ED PIC ZZ9.99-.
       01  BN PIC S9(4) COMP.
       01  BE PIC -(5)9.
       01  W  PIC S9(20)V99.
       01  WE PIC -(20)9.99.
       PROCEDURE DIVISION.
           MOVE -2.25E+0 TO S1 MOVE S1 TO SE DISPLAY SE
           COMPUTE F2 = 2.25 MOVE F2 TO S1 MOVE S1 TO SE DISPLAY SE
           COMPUTE F2 = -2.24 MOVE F2 TO S1 MOVE S1 TO SE DISPLAY SE
           COMPUTE F2 = 12351 MOVE F2 TO PP DISPLAY PP
           COMPUTE F1 = 0.125 MOVE F1 TO N2 DISPLAY N2
      * a COMP-1 of 0.285 holds 0.284999996...: its nine digits round
      * down
           COMPUTE F1 = 0.285 MOVE F1 TO N2 DISPLAY N2
           COMPUTE F2 = -12.3456 MOVE F2 TO ED DISPLAY ED
           MOVE 1.25E-01 TO EF MOVE EF TO N2 DISPLAY N2
           COMPUTE F2 = -7.5 MOVE F2 TO BN MOVE BN TO BE DISPLAY BE
           COMPUTE F2 = 1234567.125 MOVE F2 TO W MOVE W TO WE
           DISPLAY WE
           COMPUTE F2 = -0.005 MOVE F2 TO W MOVE W TO WE DISPLAY WE
           STOP RUN.
