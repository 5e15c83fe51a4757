       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFREACH.
      * A reference modification by literals is a constant address and
      * length, without a check; one by a binary item of 4 digits is
      * checked in 32 bits, by one branch to the cold check of its record;
      * one by an item of 18 digits is checked by its whole 64-bit value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(10) VALUE 'ABCDEFGHIJ'.
       01 B PIC X(4).
       01 I PIC S9(4) COMP VALUE 2.
       01 W PIC S9(18) COMP VALUE 2.
       PROCEDURE DIVISION.
           MOVE A (3:4) TO B
           MOVE A (I:2) TO B
           MOVE A (W:2) TO B
           STOP RUN.
