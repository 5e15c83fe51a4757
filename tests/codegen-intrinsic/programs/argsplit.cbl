       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARGSPLIT.
      * In a function's argument list a parenthesised expression after
      * an item that is no table starts the next argument; after a table
      * it is the table's subscript.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A        PIC 9 VALUE 2.
       01 B        PIC 9 VALUE 3.
       01 C        PIC 9 VALUE 5.
       01 T.
          02 E     PIC 9 OCCURS 9 VALUE 4.
       01 R        PIC -99.99.
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MAX (A * B, (C + 1) / 2)
           DISPLAY "PRODUCT THEN QUOTIENT " R
           COMPUTE R = FUNCTION MAX (A, (C + 1) / 2, 3 + 4)
           DISPLAY "ITEM THEN QUOTIENT " R
           COMPUTE R = FUNCTION MIN (- B, (C + 1))
           DISPLAY "SIGNED ITEM " R
           COMPUTE R = FUNCTION MAX (A + B, (C) * 2)
           DISPLAY "SUM THEN PRODUCT " R
           COMPUTE R = FUNCTION MAX (A + B * C, (A))
           DISPLAY "LAST OPERAND " R
           COMPUTE R = FUNCTION SUM (A ** B, (C - 1) * 2)
           DISPLAY "POWER THEN PRODUCT " R
           COMPUTE R = FUNCTION MAX (A * E (C + 1) / 2)
           DISPLAY "TABLE SUBSCRIPT " R
           STOP RUN.
