       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFKINDS.
      * A reference-modification start or length past 32 bits of each
      * kind, chosen by the case number read from standard input: COMP-5,
      * COMP and DISPLAY items of 18 digits, an unsigned DISPLAY item,
      * COMP-3 of 18 digits, expressions; past 64 bits
      * COMP-3 and DISPLAY items of 31 digits and COMP-3 of 20 digits
      * holding 2**64 + 1. Each is that value, which the line names by all
      * its digits; a run outside its item but inside its record reaches
      * the storage there, one leaving the record ends the run. A run of
      * a function's result is kept within it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CASE-NO    PIC 99.
       01 C5         PIC S9(18) COMP-5 VALUE 4294967297.
       01 CB         PIC S9(18) COMP VALUE 4294967297.
       01 DZ         PIC S9(18) VALUE -4294967295.
       01 DU         PIC 9(12) VALUE 4294967298.
       01 PK         PIC S9(18) COMP-3 VALUE 4294967297.
       01 P31        PIC S9(31) COMP-3
                     VALUE 1000000000000000000000000000000.
       01 D31        PIC S9(31) VALUE -1000000000000000000000000000000.
       01 P64        PIC S9(20) COMP-3 VALUE 18446744073709551617.
       01 S          PIC S9(4) COMP.
       01 L          PIC S9(4) COMP.
       01 REC.
          05 PRE     PIC X(4) VALUE 'PREP'.
          05 T       PIC X(4) OCCURS 10 VALUE 'AAAA'.
          05 POST    PIC X(4) VALUE 'POST'.
       01 X          PIC X(4).
       PROCEDURE DIVISION.
           ACCEPT CASE-NO
           EVALUATE CASE-NO
             WHEN 1 MOVE 'Z' TO T (1) (C5:1)
             WHEN 2 MOVE 'Z' TO T (1) (CB:1)
             WHEN 3 MOVE 'Z' TO T (1) (DZ:1)
             WHEN 4 MOVE 'Z' TO T (1) (DU:1)
             WHEN 5 MOVE ALL 'Z' TO T (1) (1:PK)
             WHEN 6 MOVE T (1) (1:CB + 0) TO X
             WHEN 7 MOVE T (2) (PK + 1:) TO X
             WHEN 8 MOVE 'ZZZZ' TO T (2) (PK - 4294967296:4)
             WHEN 9 DISPLAY T (1) (P31:1)
             WHEN 10 MOVE 'Z' TO T (1) (1:D31)
             WHEN 11 MOVE X TO T (1) (P64:1)
             WHEN 12 MOVE 0 TO S  MOVE 2 TO L
                     MOVE T (1) (S:L) TO X
                     DISPLAY X
             WHEN 13 MOVE 4 TO S  MOVE 2 TO L
                     MOVE T (10) (S:L) TO X
                     DISPLAY X
             WHEN 14 MOVE 4 TO S  MOVE 6 TO L
                     MOVE T (10) (S:L) TO X
             WHEN 15 MOVE 4 TO S  MOVE 5 TO L
                     MOVE T (10) (S:L) TO X
                     DISPLAY X
             WHEN 16 MOVE -4 TO S
                     MOVE T (1) (S:) TO X
             WHEN 17 DISPLAY FUNCTION UPPER-CASE ('abcd') (2:C5)
           END-EVALUATE
           DISPLAY 'REACHED ' T (1) ' ' T (2).
           STOP RUN.
