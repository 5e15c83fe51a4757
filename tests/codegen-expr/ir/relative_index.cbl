       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELIR.
      * Relative subscripts of index-names are integer arithmetic.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          02 TN PIC 99 OCCURS 8 INDEXED BY X1 X2.
       PROCEDURE DIVISION.
           SET X1 TO 6
           SET X2 TO 2
           MOVE TN (X1 - 2) TO TN (X2 + 1)
           GOBACK.
