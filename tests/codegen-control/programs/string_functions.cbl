       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRFUN2.
      * Text results of intrinsic functions as STRING sending operands:
      * CHAR, reference-modified results and functions of functions.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X            PIC X(6) VALUE "abcDEF".
       01  A            PIC A(3) VALUE "xyz".
       01  R            PIC X(24).
       01  P            PIC 99 VALUE 1.
       PROCEDURE DIVISION.
           MOVE SPACES TO R
           STRING FUNCTION CHAR(66) DELIMITED BY SIZE
                  FUNCTION UPPER-CASE(X)(2:3) DELIMITED BY SIZE
                  FUNCTION REVERSE(FUNCTION LOWER-CASE(X))
                      DELIMITED BY "c"
                  FUNCTION UPPER-CASE(A) DELIMITED BY SIZE
                  FUNCTION LOWER-CASE("QR") DELIMITED BY SIZE
                  INTO R WITH POINTER P
           DISPLAY "[" R "] " P
           STOP RUN.
