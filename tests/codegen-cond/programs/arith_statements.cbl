       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARITHST.
      * ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE in their forms, with
      * ROUNDED, GIVING, REMAINDER and CORRESPONDING. ADD A TO A B takes
      * the sum before any store: B gets the old A added.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A            PIC S9(4) VALUE 5.
       01  B            PIC S9(4) VALUE 7.
       01  C            PIC S9(4)V99 COMP-3 VALUE 1.25.
       01  D            PIC S9(6) COMP VALUE 100.
       01  R1           PIC S9V9.
       01  R2           PIC S9(3)V99.
       01  R3           PIC 9(3)V9 COMP-5.
       01  Q            PIC S9(3)V9.
       01  QR           PIC S9(3).
       01  REM          PIC S9(3)V99.
       01  BIG          PIC S9(20) VALUE 12345678901234567.
       01  BIGR         PIC S9(20)V9.
       01  E1           PIC -(17)9.99.
       01  E2           PIC -(5)9.99.
       01  E3           PIC -(5)9.99.
       01  GRP-A.
           05  F-ONE    PIC 9(3) VALUE 10.
           05  F-TWO    PIC S9(3)V9 COMP-3 VALUE 2.5.
           05  F-TXT    PIC X(3) VALUE "ABC".
       01  GRP-B.
           05  F-TWO    PIC S9(3)V9 VALUE 1.0.
           05  F-TXT    PIC X(3) VALUE "XYZ".
           05  F-ONE    PIC 9(3) COMP VALUE 5.
       PROCEDURE DIVISION.
           ADD A TO A B.
           MOVE A TO E1
           MOVE B TO E2
           DISPLAY "ADD TO " E1 " " E2.
           ADD A B C GIVING R2.
           MOVE R2 TO E1
           DISPLAY "ADD GIVING " E1.
           ADD 1 2 TO D.
           MOVE D TO E1
           DISPLAY "ADD LITERALS " E1.
           SUBTRACT A FROM B.
           MOVE B TO E1
           DISPLAY "SUB FROM " E1.
           SUBTRACT 1 C FROM D GIVING R2.
           MOVE R2 TO E1
           DISPLAY "SUB GIVING " E1.
           MULTIPLY C BY A.
           MOVE A TO E1
           DISPLAY "MUL BY " E1.
           MULTIPLY C BY 3 GIVING R2 R1 ROUNDED.
           MOVE R2 TO E1
           MOVE R1 TO E2
           DISPLAY "MUL GIVING " E1 " " E2.
           COMPUTE R1 ROUNDED = 2.25.
           MOVE R1 TO E1
           DISPLAY "RND 2.25 " E1.
           COMPUTE R1 ROUNDED = -2.25.
           MOVE R1 TO E1
           DISPLAY "RND -2.25 " E1.
           COMPUTE R1 ROUNDED = 2.24.
           MOVE R1 TO E1
           DISPLAY "RND 2.24 " E1.
           COMPUTE R1 ROUNDED = -2.24.
           MOVE R1 TO E1
           DISPLAY "RND -2.24 " E1.
           COMPUTE R1 = -2.29.
           MOVE R1 TO E1
           DISPLAY "TRUNC -2.29 " E1.
           COMPUTE R3 ROUNDED = 1.255 * 2.
           MOVE R3 TO E1
           DISPLAY "RND BIN " E1.
           COMPUTE R2 = C * 3 + D / 8 - 0.005.
           MOVE R2 TO E1
           DISPLAY "MIXED " E1.
           COMPUTE R2 ROUNDED R1 = 10 / 3.
           MOVE R2 TO E1
           MOVE R1 TO E2
           DISPLAY "TWO RECV " E1 " " E2.
           COMPUTE BIGR ROUNDED = BIG / 7.
           MOVE BIGR TO E1
           DISPLAY "BIG " E1.
           DIVIDE 4 INTO D.
           MOVE D TO E1
           DISPLAY "DIV INTO " E1.
           DIVIDE 7 INTO 100 GIVING Q ROUNDED REMAINDER REM.
           MOVE Q TO E1
           MOVE REM TO E2
           DISPLAY "DIV RND REM " E1 " " E2.
           DIVIDE 100 BY 7 GIVING QR REMAINDER REM.
           MOVE QR TO E1
           MOVE REM TO E2
           DISPLAY "DIV BY REM " E1 " " E2.
           DIVIDE -100 BY 7 GIVING Q.
           MOVE Q TO E1
           DISPLAY "DIV NEG " E1.
           ADD CORRESPONDING GRP-A TO GRP-B.
           MOVE F-ONE OF GRP-B TO E1
           MOVE F-TWO OF GRP-B TO E2
           DISPLAY "ADD CORR " E1 " " E2 " " F-TXT OF GRP-B.
           SUBTRACT CORR GRP-A FROM GRP-B ROUNDED.
           MOVE F-ONE OF GRP-B TO E1
           MOVE F-TWO OF GRP-B TO E2
           DISPLAY "SUB CORR " E1 " " E2.
           STOP RUN.
