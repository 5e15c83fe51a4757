       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMKEPT.
      * NUMERIC of zoned items right after a store or a read of them:
      * a value just stored or read as plain digits is numeric, and any
      * write of the item's bytes through another view, through a
      * subscript or in a performed paragraph counts before the test.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z   PIC S9(5).
       01 ZX  REDEFINES Z PIC X(5).
       01 L   PIC S9(3)V99 SIGN LEADING.
       01 LX  REDEFINES L PIC X(5).
       01 S   PIC S9(4) SIGN LEADING SEPARATE.
       01 SX  REDEFINES S PIC X(5).
       01 U   PIC 9(5).
       01 UX  REDEFINES U PIC X(5).
       01 T.
          05 TU PIC 9(3) OCCURS 3.
       01 TX  REDEFINES T PIC X(9).
       01 K   PIC 9 VALUE 2.
       01 N   PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE.
           MOVE -123 TO Z
           IF Z NUMERIC DISPLAY "1 Y" ELSE DISPLAY "1 N" END-IF
           MOVE "12A45" TO ZX
           IF Z NUMERIC DISPLAY "2 Y" ELSE DISPLAY "2 N" END-IF
           IF Z = 0 CONTINUE END-IF
           IF Z NUMERIC DISPLAY "3 Y" ELSE DISPLAY "3 N" END-IF
           MOVE "12345" TO ZX
           ADD 1 TO Z
           IF Z NUMERIC DISPLAY "4 Y" ELSE DISPLAY "4 N" END-IF
           MOVE "0004B" TO ZX
           IF Z = 42 DISPLAY "5 +42" END-IF
           IF Z NUMERIC DISPLAY "5 Y" ELSE DISPLAY "5 N" END-IF
           MOVE 5 TO L
           IF L NUMERIC DISPLAY "6 Y" ELSE DISPLAY "6 N" END-IF
           MOVE "X" TO LX (3:1)
           IF L NUMERIC DISPLAY "7 Y" ELSE DISPLAY "7 N" END-IF
           COMPUTE S = -7
           IF S NUMERIC DISPLAY "8 Y" ELSE DISPLAY "8 N" END-IF
           MOVE SPACE TO SX (1:1)
           IF S NUMERIC DISPLAY "9 Y" ELSE DISPLAY "9 N" END-IF
           MOVE 123 TO TU (K)
           IF TU (2) NUMERIC DISPLAY "10 Y" ELSE DISPLAY "10 N" END-IF
           MOVE "AB" TO TX (4:2)
           IF TU (K) NUMERIC DISPLAY "11 Y" ELSE DISPLAY "11 N" END-IF
           MOVE -5 TO U
           IF U NUMERIC DISPLAY "12 Y" ELSE DISPLAY "12 N" END-IF
           PERFORM SPOIL
           IF U NUMERIC DISPLAY "13 Y" ELSE DISPLAY "13 N" END-IF
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 3
               MOVE N TO U
               IF U NUMERIC DISPLAY "14 Y " U ELSE DISPLAY "14 N" END-IF
               IF N = 2 MOVE "9 9 9" TO UX END-IF
               IF U NUMERIC DISPLAY "15 Y " U ELSE DISPLAY "15 N" END-IF
           END-PERFORM
           STOP RUN.
       SPOIL.
           MOVE "ABCDE" TO UX.
