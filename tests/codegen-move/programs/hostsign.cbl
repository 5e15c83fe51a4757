       IDENTIFICATION DIVISION.
       PROGRAM-ID. HOSTSIGN.
      * Host overpunched signs read by every path that decodes a zoned
      * item: compares with literals and items, long items, MOVE to
      * zoned and packed items, arithmetic, INSPECT (the digit under the
      * sign, its sign kept) and the NUMERIC class test.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T5          PIC X(5).
       01  T5-N        REDEFINES T5 PIC S9(3)V99.
       01  L5          PIC X(5).
       01  L5-N        REDEFINES L5 PIC S9(3)V99 SIGN LEADING.
       01  W20         PIC X(20) VALUE '0000000000000000012}'.
       01  W20-N       REDEFINES W20 PIC S9(18)V99.
       01  Z5          PIC S9(3)V99.
       01  Z7          PIC S9(5)V99.
       01  P5          PIC S9(3)V99 COMP-3.
       01  U5          PIC 9(3)V99.
       01  E           PIC -(5)9.99.
       01  E20         PIC -(19)9.99.
       01  CNT         PIC 99.
       01  U5X         PIC X(5) VALUE '1234{'.
       01  U5N         REDEFINES U5X PIC 9(3)V99.
       01  U5B         PIC 9(3)V99 VALUE 123.40.
       PROCEDURE DIVISION.
           MOVE '1234}' TO T5
           IF T5-N = -123.40
              DISPLAY 'EQ LIT OK'
           ELSE DISPLAY 'EQ LIT NG'.
           IF T5-N < 0 DISPLAY 'LT 0 OK' ELSE DISPLAY 'LT 0 NG'.
           MOVE -123.40 TO Z5
           IF T5-N = Z5 DISPLAY 'EQ ITEM OK' ELSE DISPLAY 'EQ ITEM NG'.
           MOVE T5-N TO Z5
           MOVE Z5 TO E
           DISPLAY 'ZONED ' E
           MOVE T5-N TO Z7
           MOVE Z7 TO E
           DISPLAY 'ZONED7 ' E
           MOVE T5-N TO P5
           MOVE P5 TO E
           DISPLAY 'PACKED ' E
           MOVE T5-N TO U5
           DISPLAY 'UNSIGNED ' U5
           IF T5-N NUMERIC
              DISPLAY 'NUMERIC OK'
           ELSE DISPLAY 'NUMERIC NG'.
           MOVE '1234A' TO T5
           COMPUTE E = T5-N * 2
           DISPLAY 'TIMES2 ' E
           ADD 1 TO T5-N
           MOVE T5-N TO E
           DISPLAY 'ADDED ' E ' ' T5
           MOVE 'R2345' TO L5
           IF L5-N = -923.45 DISPLAY 'LEAD OK' ELSE DISPLAY 'LEAD NG'.
           MOVE W20-N TO E20
           DISPLAY 'LONG ' E20
           IF W20-N = -1.20 DISPLAY 'LONG EQ OK' ELSE DISPLAY 'LONG NG'.
           MOVE '1234J' TO T5
           MOVE 0 TO CNT
           INSPECT T5-N TALLYING CNT FOR ALL '1'
           INSPECT T5-N REPLACING ALL '1' BY '9'
           DISPLAY 'INSPECT ' CNT ' ' T5
           IF U5N = U5B
              DISPLAY 'UNSIGNED EQ OK'
           ELSE DISPLAY 'UNSIGNED EQ NG'.
           IF U5N = 123.40
              DISPLAY 'UNSIGNED LIT OK'
           ELSE DISPLAY 'UNSIGNED LIT NG'.
           MOVE '1234!' TO T5
           IF T5-N NUMERIC DISPLAY 'BAD NUMERIC' ELSE DISPLAY 'BAD NOT'.
           STOP RUN.
