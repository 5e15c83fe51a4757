       IDENTIFICATION DIVISION.
       PROGRAM-ID. B04.
      * ADD, SUBTRACT and MULTIPLY past 18 digits of intermediate,
      * into packed, zoned and binary receivers, and COMPUTE into binary.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I          PIC S9(9)      COMP-5 VALUE 0.
       01  P-A        PIC S9(18)     COMP-3 VALUE 0.
       01  P-B        PIC S9(16)V99  COMP-3 VALUE 123456789.25.
       01  Z-A        PIC S9(15)V999        VALUE 0.
       01  Z-B        PIC S9(17)V9          VALUE -7.5.
       01  B-A        PIC S9(18)     COMP   VALUE 0.
       01  B-B        PIC S9(18)     COMP   VALUE 4711.
       01  M-A        PIC S9(9)V99   COMP-3 VALUE 12345.67.
       01  M-B        PIC S9(10)     COMP-3 VALUE 3.
       01  M-R        PIC S9(15)V99  COMP-3 VALUE 0.
       01  C-R        PIC S9(17)     COMP-5 VALUE 0.
       01  C-X        PIC S9(12)     COMP   VALUE 98765.
       01  C-Y        PIC S9(9)V9    COMP-3 VALUE 2.5.
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2000000
               ADD P-B TO P-A
               SUBTRACT Z-B FROM Z-A
               ADD B-B TO B-A ON SIZE ERROR MOVE 0 TO B-A END-ADD
               MULTIPLY M-A BY M-B GIVING M-R ROUNDED
               COMPUTE C-R ROUNDED = C-R + C-X * C-Y
               IF C-R > 99999999999999
                   MOVE 0 TO C-R
               END-IF
           END-PERFORM
           DISPLAY P-A
           DISPLAY Z-A
           DISPLAY B-A
           DISPLAY M-R
           DISPLAY C-R
           STOP RUN.
