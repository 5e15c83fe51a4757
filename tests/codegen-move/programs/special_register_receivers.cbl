      * Special registers receive characters, a group's bytes, a part of
      * an item and INITIALIZE REPLACING as items of their own
      * description do.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SREG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(4) VALUE "0042".
       01 G.
          02 GX PIC X(2) VALUE X"0102".
       01 D PIC 9(9).
       PROCEDURE DIVISION.
           MOVE "ABC" TO SORT-CONTROL
           DISPLAY "[" SORT-CONTROL "]"
           MOVE A TO SORT-MESSAGE
           DISPLAY "[" SORT-MESSAGE "]"
           MOVE G TO RETURN-CODE
           MOVE RETURN-CODE TO D
           DISPLAY D
           MOVE A (3:2) TO RETURN-CODE
           MOVE RETURN-CODE TO D
           DISPLAY D
           MOVE A (1:3) TO TALLY
           MOVE TALLY TO D
           DISPLAY D
           INITIALIZE TALLY REPLACING NUMERIC BY 7
           MOVE TALLY TO D
           DISPLAY D
           MOVE 0 TO RETURN-CODE
           STOP RUN.
