       IDENTIFICATION DIVISION.
       PROGRAM-ID. WIDESTMT.
      * ADD, SUBTRACT and MULTIPLY past 18 digits and a COMPUTE into a
      * binary item stay in 128 bits; packed-to-packed, zoned-to-zoned
      * and zoned-to-packed moves are inline. No decimal-number routine
      * and no runtime move is called.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 P18      PIC S9(18) COMP-3 VALUE 0.
       01 P-B      PIC S9(16)V99 COMP-3 VALUE 1.25.
       01 P-C      PIC S9(5)V9 COMP-3 VALUE 0.
       01 Z18      PIC S9(18) VALUE 0.
       01 Z-B      PIC S9(7) VALUE 0.
       01 Z-U      PIC 9(6) VALUE 0.
       01 B18      PIC S9(18) COMP VALUE 0.
       01 C9       PIC S9(9) COMP-5 VALUE 0.
       01 P-I      PIC S9(7) COMP-3 VALUE 0.
       PROCEDURE DIVISION.
           ADD P-B TO P18 ON SIZE ERROR MOVE 0 TO P18 END-ADD
           SUBTRACT P18 FROM Z18 ROUNDED
           ADD P18 TO B18
           MULTIPLY P18 BY B18 GIVING C9 ROUNDED
           COMPUTE B18 = P18 * Z18 - 1
           MOVE P-B TO P-C
           MOVE Z18 TO Z-B
           MOVE Z-U TO P-I
           GOBACK.
