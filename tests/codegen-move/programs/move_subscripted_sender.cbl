       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVESUB.
      * A subscripted sender is located once, before any receiver of
      * the MOVE changes its subscript.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TAB      VALUE "312".
          02 T     PIC 9 OCCURS 3.
       01 I        PIC 9 VALUE 1.
       01 J        PIC 9 VALUE 0.
       01 K        PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           MOVE T (I) TO I J
           DISPLAY "I " I " J " J
           MOVE 2 TO I
           MOVE T (I) TO K I J
           DISPLAY "K " K " I " I " J " J
           STOP RUN.
