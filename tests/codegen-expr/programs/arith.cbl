       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARITH.
      * Arithmetic on the three paths: 64-bit integers with aligned
      * scales, decimal numbers when a product reaches 19 digits, and
      * doubles for a fractional power.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A        PIC S9(3)V9 VALUE 12.5.
       01 B        PIC S9(5) COMP VALUE 300.
       01 C        PIC S9(9) COMP VALUE 999999999.
       01 D        PIC S9(9) COMP-3 VALUE 999999999.
       01 E        PIC 9(4) VALUE 16.
       01 R1       PIC -9(5).99.
       01 R2       PIC 9(19).
       01 R3       PIC 9(3).9(4).
       01 R4       PIC -9(3).9(3).
       PROCEDURE DIVISION.
           COMPUTE R1 = A + B
           DISPLAY R1
           COMPUTE R1 = - A - B
           DISPLAY R1
           COMPUTE R2 = C * D
           DISPLAY R2
           COMPUTE R3 = E ** 0.5
           DISPLAY R3
           COMPUTE R4 = 10 / 3
           DISPLAY R4
           COMPUTE R4 = A / 4
           DISPLAY R4
           STOP RUN.
