      * A parenthesised argument after an argument that ends in a
      * parenthesis, with or without a comma, over a line end, after a
      * function; a reference modifier there stays one.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FNPARENX.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NB PIC S9(3) VALUE 20.
       01 NA PIC S9(3) VALUE 5.
       01 TX PIC X(6) VALUE "ABCDEF".
       01 TBL VALUE "0506".
          05 TB PIC 99 OCCURS 2.
       01 R PIC -9(4).
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MAX(TB (1)
                (NB - 18) (3))
           DISPLAY "A " R
           COMPUTE R = FUNCTION MAX(FUNCTION LENGTH(TX) (NB - 1))
           DISPLAY "B " R
           DISPLAY "C " FUNCTION UPPER-CASE(TX) (2:3)
           DISPLAY "D " FUNCTION REVERSE(TX (2:3))
           COMPUTE R = FUNCTION MAX(TB (1) FUNCTION MIN(TB (2) (NB)))
           DISPLAY "E " R
           COMPUTE R = FUNCTION MAX((NA) (NB))
           DISPLAY "F " R
           COMPUTE R = FUNCTION ORD-MAX(TB(1) (NB - 1) TB(2))
           DISPLAY "G " R
           DISPLAY "H " FUNCTION REVERSE(TB (2) (NA - 4:2))
           STOP RUN.
