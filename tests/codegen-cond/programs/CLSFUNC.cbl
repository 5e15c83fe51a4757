      * NUMERIC of an alphanumeric function's result tests its
      * characters as those of an alphanumeric item: every one a
      * digit.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLSFUNC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X   PIC X(3) VALUE "abc".
       01 Y   PIC X(3) VALUE "123".
       01 B   PIC X(4) VALUE " 12 ".
       01 N   PIC 9 VALUE 2.
       PROCEDURE DIVISION.
           IF FUNCTION UPPER-CASE(X) NUMERIC DISPLAY "1 Y"
           ELSE DISPLAY "1 N" END-IF
           IF FUNCTION UPPER-CASE(Y) NUMERIC DISPLAY "2 Y"
           ELSE DISPLAY "2 N" END-IF
           IF FUNCTION REVERSE(X) NOT NUMERIC DISPLAY "3 Y"
           ELSE DISPLAY "3 N" END-IF
           IF FUNCTION LOWER-CASE(B) NUMERIC DISPLAY "4 Y"
           ELSE DISPLAY "4 N" END-IF
           IF FUNCTION TRIM(B) NUMERIC DISPLAY "5 Y"
           ELSE DISPLAY "5 N" END-IF
           IF FUNCTION LOWER-CASE(Y (N:)) NUMERIC DISPLAY "6 Y"
           ELSE DISPLAY "6 N" END-IF
           IF FUNCTION UPPER-CASE(X (N:)) NUMERIC DISPLAY "7 Y"
           ELSE DISPLAY "7 N" END-IF
           IF FUNCTION CHAR(50) NUMERIC DISPLAY "8 Y"
           ELSE DISPLAY "8 N" END-IF
           IF FUNCTION CHAR(66) NUMERIC DISPLAY "9 Y"
           ELSE DISPLAY "9 N" END-IF
           STOP RUN.
