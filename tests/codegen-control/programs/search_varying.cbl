       IDENTIFICATION DIVISION.
       PROGRAM-ID. SRCHVAR.
      * Serial SEARCH VARYING: an item that is not an index of the
      * table is stepped along with the table's first index, which the
      * WHEN conditions use; a VARYING index of the table is the one
      * searched with.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL.
          02 ENT OCCURS 5 TIMES INDEXED BY IX1 IX2.
             03 VAL PIC X.
       01 CNT PIC 99.
       PROCEDURE DIVISION.
           MOVE "ABCDE" TO TBL.
           SET IX1 TO 1.
           MOVE 10 TO CNT.
           SEARCH ENT VARYING CNT
               AT END DISPLAY "NOT FOUND"
               WHEN VAL (IX1) = "D"
                   SET IX2 TO IX1
                   DISPLAY "FOUND D AT " CNT
           END-SEARCH.
           SET IX1 TO 1.
           SET IX2 TO 2.
           SEARCH ENT VARYING IX2
               AT END DISPLAY "NOT FOUND"
               WHEN VAL (IX2) = "B"
                   DISPLAY "FOUND B"
           END-SEARCH.
           SET IX1 TO 1.
           MOVE 0 TO CNT.
           SEARCH ENT VARYING CNT
               AT END DISPLAY "AT END " CNT
               WHEN VAL (IX1) = "Z"
                   DISPLAY "FOUND Z"
           END-SEARCH.
           STOP RUN.
