       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMODPAST.
      * A literal length longer than the item lies outside it whatever
      * the start, in a MOVE and in a numeric function.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  R          PIC X(100) VALUE ALL "1".
       01  S          PIC 9(5) VALUE 1.
       01  D          PIC X(20).
       PROCEDURE DIVISION.
           MOVE R (S:101) TO D
           DISPLAY FUNCTION NUMVAL (R (S:200))
           STOP RUN.
