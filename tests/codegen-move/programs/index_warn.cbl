       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXWARN.
      * Out-of-range receiving subscripts and a reference-modified length
      * above the receiver's size are warned about on the standard error
      * stream, naming the offending subscript's value, and the run goes
      * on. The table sits in a larger group, so the stray stores stay in
      * the program's storage.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 ROW OCCURS 3.
             10 CELL PIC X OCCURS 2.
          05 PAD  PIC X(20).
       01 I      PIC 9 VALUE 5.
       01 J      PIC 9 VALUE 7.
       01 L      PIC 99 VALUE 12.
       01 ODOT.
          05 N   PIC 9 VALUE 2.
          05 V   PIC X OCCURS 1 TO 5 DEPENDING ON N.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE SPACES TO G.
           MOVE "A" TO CELL (I, 1).
           MOVE "B" TO CELL (2, J).
           MOVE "C" TO CELL (I, J).
           MOVE "E" TO V (4).
           MOVE "ABCDEFGHIJKL" TO ROW (1) (1:L).
           DISPLAY "CONTINUED " V (4).
           STOP RUN.
