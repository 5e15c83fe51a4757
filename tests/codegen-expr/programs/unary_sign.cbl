      * A unary sign applies to its operand before exponentiation and
      * the binary operators.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNARYSGN.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X              PIC S9(4)V9(4).
       01  Y              PIC S9(4) VALUE 3.
       01  ED             PIC -(5)9.9(4).
       PROCEDURE DIVISION.
           COMPUTE X = - 2 ** 2
           MOVE X TO ED
           DISPLAY "- 2 ** 2         [" ED "]"
           COMPUTE X = 2 ** - 1 * 8
           MOVE X TO ED
           DISPLAY "2 ** - 1 * 8     [" ED "]"
           COMPUTE X = - Y ** 2
           MOVE X TO ED
           DISPLAY "- Y ** 2         [" ED "]"
           COMPUTE X = + Y ** 3 - 1
           MOVE X TO ED
           DISPLAY "+ Y ** 3 - 1     [" ED "]"
           COMPUTE X = 10 - - Y * 2
           MOVE X TO ED
           DISPLAY "10 - - Y * 2     [" ED "]"
           COMPUTE X = - (2 + 1) ** 2
           MOVE X TO ED
           DISPLAY "- (2 + 1) ** 2   [" ED "]"
           COMPUTE X = 2 ** - 2
           MOVE X TO ED
           DISPLAY "2 ** - 2         [" ED "]"
           COMPUTE X = - 2 ** 3
           MOVE X TO ED
           DISPLAY "- 2 ** 3         [" ED "]"
           COMPUTE X = - Y * - Y
           MOVE X TO ED
           DISPLAY "- Y * - Y        [" ED "]"
           IF - Y ** 2 = 9 DISPLAY "IF - Y ** 2 = 9".
           STOP RUN.
