       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATFN.
      * A numeric function that is not an integer function has no
      * national form: moved into a national item it is refused at the
      * receiver; an integer function moves.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 U PIC N(4).
       01 X PIC X(4).
       PROCEDURE DIVISION.
           MOVE FUNCTION LENGTH(X) TO U
           MOVE FUNCTION PRESENT-VALUE(0 2) TO U
           STOP RUN.
