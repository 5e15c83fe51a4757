       IDENTIFICATION DIVISION.
       PROGRAM-ID. KINDS.
      * A subscript past 32 bits of each kind, chosen by the case number
      * read from standard input: COMP-5, COMP and DISPLAY items of 18
      * digits, an unsigned DISPLAY item, COMP-3 of 18 and of 20 digits,
      * a literal, an index with a relative offset, SET of an index to a
      * value and UP BY a step; past 64 bits, COMP-3 and DISPLAY items
      * of 31 digits, COMP-3 of 20 digits holding 2**64 + 1 and of 31
      * with decimal places, alone, beside a subscript in range, in SET
      * TO and SET UP and DOWN BY. Each is out of range by its whole
      * value, which the line names by all its digits; a relative
      * subscript whose whole value is in range reaches its element.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CASE-NO    PIC 99.
       01 C5         PIC S9(18) COMP-5 VALUE 4294967297.
       01 CB         PIC S9(18) COMP VALUE 4294967297.
       01 DZ         PIC S9(18) VALUE -4294967295.
       01 DU         PIC 9(12) VALUE 4294967298.
       01 PK         PIC S9(18) COMP-3 VALUE 4294967297.
       01 PW         PIC S9(20) COMP-3 VALUE 4294967297.
       01 P31        PIC S9(31) COMP-3
                     VALUE 1000000000000000000000000000000.
       01 D31        PIC S9(31) VALUE -1000000000000000000000000000000.
       01 P64        PIC S9(20) COMP-3 VALUE 18446744073709551617.
       01 R31        PIC S9(29)V99 COMP-3
                     VALUE 100000000000000000000000000.75.
       01 REC.
          05 PRE     PIC X(4) VALUE 'PREP'.
          05 T       PIC X(4) OCCURS 10 INDEXED BY IX VALUE 'AAAA'.
          05 POST    PIC X(4) VALUE 'POST'.
       01 GRID.
          05 ROW     OCCURS 3.
             10 U    PIC X OCCURS 3 VALUE 'A'.
       01 X          PIC X(4).
       PROCEDURE DIVISION.
           ACCEPT CASE-NO
           SET IX TO 1
           EVALUATE CASE-NO
             WHEN 1 MOVE 'ZZZZ' TO T (C5)
             WHEN 2 MOVE 'ZZZZ' TO T (CB)
             WHEN 3 MOVE 'ZZZZ' TO T (DZ)
             WHEN 4 MOVE 'ZZZZ' TO T (DU)
             WHEN 5 MOVE 'ZZZZ' TO T (PK)
             WHEN 6 MOVE T (4294967297) TO X
             WHEN 7 MOVE T (IX + 4294967296) TO X
             WHEN 8 MOVE T (IX - 4294967296) TO X
             WHEN 9 MOVE 'ZZZZ' TO T (PK - 4294967296)
             WHEN 10 DISPLAY T (C5 - 4294967296)
             WHEN 11 SET IX TO C5
                     DISPLAY T (IX)
             WHEN 12 SET IX UP BY 4294967296
                     DISPLAY T (IX)
             WHEN 13 MOVE T (C5) TO X
             WHEN 14 IF T (DZ) = SPACES DISPLAY 'SPACES' END-IF
             WHEN 15 MOVE 'ZZZZ' TO T (PW)
             WHEN 16 SET IX TO PW
                     DISPLAY T (IX)
             WHEN 17 SET IX UP BY PW
                     DISPLAY T (IX)
             WHEN 18 MOVE 'ZZZZ' TO T (P31)
             WHEN 19 DISPLAY T (D31)
             WHEN 20 MOVE 'ZZZZ' TO T (P64)
             WHEN 21 MOVE 'Z' TO U (2, P31)
             WHEN 22 MOVE U (D31, 2) TO X
             WHEN 23 MOVE U (2, P64) TO X
             WHEN 24 SET IX TO P31
                     DISPLAY T (IX)
             WHEN 25 SET IX UP BY D31
                     DISPLAY T (IX)
             WHEN 26 SET IX DOWN BY P31
                     DISPLAY T (IX)
             WHEN 27 MOVE 'ZZZZ'
                       TO T (P31 - 999999999999999999999999999999)
             WHEN 28 DISPLAY T (R31)
           END-EVALUATE
           DISPLAY 'REACHED ' T (1) ' ' T (2).
           STOP RUN.
