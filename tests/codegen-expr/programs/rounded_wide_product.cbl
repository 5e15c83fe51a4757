      * ROUNDED products of two 64-bit operands that fit 64 bits and
      * that do not, with and without a size error.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. WIDEMUL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A   PIC S9(15)V99 COMP-3 VALUE -987654321012345.67.
       01  B   PIC S9(13)V999 COMP-3 VALUE 1234567890123.456.
       01  C   PIC S9(3)V99 COMP-3 VALUE 1.25.
       01  D   PIC S9(3)V99 COMP-3 VALUE -3.35.
       01  R   PIC S9(29)V99 COMP-3.
       01  S   PIC S9(5)V9 COMP-3.
       01  RX  PIC -9(29).99.
       01  SX  PIC -9(5).9.
       PROCEDURE DIVISION.
           COMPUTE R ROUNDED = A * B
              ON SIZE ERROR DISPLAY "SE1" END-COMPUTE
           MOVE R TO RX DISPLAY RX
           COMPUTE S ROUNDED = C * D
           MOVE S TO SX DISPLAY SX
           COMPUTE S ROUNDED = A * B
              ON SIZE ERROR DISPLAY "SE2" END-COMPUTE
           MOVE S TO SX DISPLAY SX
           STOP RUN.
