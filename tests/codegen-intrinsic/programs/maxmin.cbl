       IDENTIFICATION DIVISION.
       PROGRAM-ID. MAXMIN.
      * MAX, MIN and their ordinal forms over numbers and texts, the
      * median, midrange and range, and a winner longer than the small
      * text buffer.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A        PIC 9(4) COMP VALUE 3.
       01 B        PIC 9(4) COMP VALUE 9.
       01 C        PIC 9(4) COMP VALUE 4.
       01 W        PIC S9(18) COMP VALUE -5.
       01 D1       PIC S9(3)V99 VALUE -12.5.
       01 D2       PIC 99V9 VALUE 3.7.
       01 D3       PIC 999 VALUE 7.
       01 F1       COMP-2 VALUE 2.5.
       01 F2       COMP-2 VALUE 7.25.
       01 X1       PIC X(3) VALUE "ABC".
       01 X2       PIC X(5) VALUE "ABD".
       01 X3       PIC X(3) VALUE "ABD".
       01 BIG      PIC X(40000).
       01 R        PIC -9(5).9(4).
       01 P        PIC 99.
       01 L        PIC 9(5).
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MAX(3 9 4)
           DISPLAY "MAX LIT " R
           COMPUTE R = FUNCTION MAX(A B C)
           DISPLAY "MAX COMP " R
           COMPUTE R = FUNCTION MIN(A B C W)
           DISPLAY "MIN WIDE " R
           COMPUTE R = FUNCTION MAX(F1 F2)
           DISPLAY "MAX DOUBLE " R
           COMPUTE R = FUNCTION MIN(7.5)
           DISPLAY "MIN ONE " R
           COMPUTE P = FUNCTION ORD-MAX(3 9 4)
           DISPLAY "ORD-MAX " P
           COMPUTE P = FUNCTION ORD-MIN(9 4 4 5)
           DISPLAY "ORD-MIN FIRST OF EQUALS " P
           COMPUTE P = FUNCTION ORD-MAX(A W 12345678901234567890)
           DISPLAY "ORD-MAX DECIMAL " P
           COMPUTE P = FUNCTION ORD-MAX(D1 D2 D3)
           DISPLAY "ORD-MAX SCALES " P
           COMPUTE P = FUNCTION ORD-MIN(D3 D2)
           DISPLAY "ORD-MIN SCALES " P
           COMPUTE P = FUNCTION ORD-MAX(D2 D3 B)
           DISPLAY "ORD-MAX SCALES AND COMP " P
           COMPUTE P = FUNCTION ORD-MAX(F1 F2)
           DISPLAY "ORD-MAX DOUBLE " P
           COMPUTE P = FUNCTION ORD-MAX(6)
           DISPLAY "ORD-MAX ONE " P
           COMPUTE P = FUNCTION ORD-MAX(X1 X2 X3)
           DISPLAY "ORD-MAX TEXT " P
           DISPLAY "MAX TEXT [" FUNCTION MAX(X1 X2) "]"
           DISPLAY "MAX EQUALS [" FUNCTION MAX(X3 X2) "]"
           DISPLAY "MIN TEXT [" FUNCTION MIN(X2 X1) "]"
           COMPUTE R = FUNCTION MEDIAN(A B C)
           DISPLAY "MEDIAN " R
           COMPUTE R = FUNCTION MEDIAN(A B C W)
           DISPLAY "MEDIAN EVEN " R
           COMPUTE R = FUNCTION MIDRANGE(A B C)
           DISPLAY "MIDRANGE " R
           COMPUTE R = FUNCTION RANGE(A B C W)
           DISPLAY "RANGE " R
           MOVE ALL "Z" TO BIG
           COMPUTE L = FUNCTION LENGTH(FUNCTION MAX(BIG X1))
           DISPLAY "MAX BIG LENGTH " L
           DISPLAY "MAX BIG LAST " FUNCTION MAX(X1 BIG)(40000:1)
           STOP RUN.
