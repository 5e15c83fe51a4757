       IDENTIFICATION DIVISION.
       PROGRAM-ID. LENKINDS.
      * LENGTH OF and FUNCTION LENGTH of a reference-modified item, chosen
      * by the case number read from standard input: a length in range,
      * past 32 bits, a start past 32 bits, a length that reaches past
      * the item inside its record, one of 0, and a start past the item
      * inside its record. The start and the length are taken by their
      * whole values. Without --check-index no storage is read: the
      * length is the one the reference names (the rest of the item from
      * its start, at least 0, when no length is given). With it they are
      * checked as the reference itself is: the line of a run that leaves
      * the item names the value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CASE-NO    PIC 99.
       01 REC.
          05 A       PIC X(10) VALUE 'ABCDEFGHIJ'.
          05 B       PIC X(10) VALUE 'KLMNOPQRST'.
       01 S          PIC S9(18) COMP-5 VALUE 1.
       01 L          PIC 9(10) VALUE 3.
       01 N          PIC 9(10).
       PROCEDURE DIVISION.
           ACCEPT CASE-NO
           EVALUATE CASE-NO
             WHEN 1 MOVE FUNCTION LENGTH (A (1:L)) TO N
             WHEN 2 MOVE 4294967299 TO L
                    MOVE FUNCTION LENGTH (A (1:L)) TO N
             WHEN 3 MOVE 4294967299 TO L
                    MOVE LENGTH OF A (1:L) TO N
             WHEN 4 MOVE 4294967297 TO S
                    MOVE FUNCTION LENGTH (A (S:)) TO N
             WHEN 5 MOVE 15 TO L
                    MOVE FUNCTION LENGTH (A (1:L)) TO N
             WHEN 6 MOVE 0 TO L
                    MOVE LENGTH OF A (S:L) TO N
             WHEN 7 MOVE 12 TO S
                    MOVE FUNCTION LENGTH (A (S:)) TO N
           END-EVALUATE
           DISPLAY 'N ' N.
           STOP RUN.
