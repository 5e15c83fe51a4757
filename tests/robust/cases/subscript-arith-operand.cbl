      * Every operand of a subscript's arithmetic is a number or an
      * index; NULL, a pointer and a text item are refused at the
      * subscript, and relative indexing stays.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBARITH.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T PIC X OCCURS 4 INDEXED BY K.
       01 I PIC 9 VALUE 1.
       01 P USAGE POINTER.
       01 A PIC X(4).
       PROCEDURE DIVISION.
           MOVE "A" TO T (I + NULL)
           MOVE T (I - P) TO A
           DISPLAY T (NULLS + 1)
           MOVE "B" TO T (I + 2 * A)
           SET K TO 1
           MOVE "C" TO T (K + 1)
           STOP RUN.
