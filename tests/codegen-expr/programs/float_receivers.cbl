       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLOATRCV.
      * Quotients for floating-point receivers, alone and among
      * fixed-point receivers of one statement.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A     COMP-2.
       01 F     COMP-1.
       01 B     PIC S9(9)V99.
       01 E     PIC S9(3)V9 COMP-3.
       01 Q     PIC 9.
       01 X     PIC 9 VALUE 8.
       01 C     PIC S9(18) VALUE 123456789012345678.
       01 D     PIC S9(18) VALUE 987654321098765432.
       01 SHOW  PIC -9(7).9(6).
       01 SHB   PIC -9(9).99.
       01 SHE   PIC -9(3).9.
       PROCEDURE DIVISION.
           DIVIDE X INTO 1 GIVING A
           MOVE A TO SHOW DISPLAY "INTO GIVING  " SHOW
           DIVIDE 3 BY X GIVING A
           MOVE A TO SHOW DISPLAY "BY GIVING    " SHOW
           DIVIDE X INTO 1 GIVING F
           MOVE F TO SHOW DISPLAY "COMP-1       " SHOW
           COMPUTE F A = 5 / X
           MOVE F TO SHOW DISPLAY "FLOATS F     " SHOW
           MOVE A TO SHOW DISPLAY "FLOATS A     " SHOW
           MOVE 1 TO A
           DIVIDE X INTO A
           MOVE A TO SHOW DISPLAY "INTO         " SHOW
           DIVIDE X INTO 1 GIVING Q A
           MOVE A TO SHOW DISPLAY "MIXED A      " SHOW
           DISPLAY "MIXED Q      " Q
           DIVIDE X INTO 5 GIVING Q ROUNDED F
           MOVE F TO SHOW DISPLAY "ROUNDED F    " SHOW
           DISPLAY "ROUNDED Q    " Q
           ADD 1.5 2.25 GIVING Q A
           MOVE A TO SHOW DISPLAY "ADD GIVING A " SHOW
           DISPLAY "ADD GIVING Q " Q
           MOVE 5 TO A
           MULTIPLY 2 BY A
           ADD 1 TO A
           SUBTRACT 0.5 FROM A
           MOVE A TO SHOW DISPLAY "MUL ADD SUB  " SHOW
           MULTIPLY X BY 0.5 GIVING A
           MOVE A TO SHOW DISPLAY "MUL GIVING   " SHOW
           COMPUTE A B ROUNDED = (C * D) / (D * 1000000000000)
           MOVE A TO SHOW DISPLAY "COMPUTE A    " SHOW
           MOVE B TO SHB DISPLAY "COMPUTE B    " SHB
           COMPUTE B ROUNDED A E ROUNDED = C / 1000000000000000
           MOVE A TO SHOW DISPLAY "COMPUTE A    " SHOW
           MOVE B TO SHB DISPLAY "COMPUTE B    " SHB
           MOVE E TO SHE DISPLAY "COMPUTE E    " SHE
           STOP RUN.
