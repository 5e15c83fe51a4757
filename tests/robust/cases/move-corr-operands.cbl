      * The operands of MOVE CORRESPONDING are group items: a literal, a
      * function, an elementary item, a special register or a part of a
      * group is refused at the statement.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVECORR.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(4) VALUE "ABCD".
       01 G.
          02 GX PIC X(4) VALUE "1234".
       01 H.
          02 GX PIC X(4).
       PROCEDURE DIVISION.
           MOVE CORRESPONDING "AB" TO H
           MOVE CORR FUNCTION UPPER-CASE(A) TO H
           MOVE CORR G TO H A
           MOVE CORR G TO RETURN-CODE
           MOVE CORR G (1:2) TO H
           MOVE CORR G TO H
           STOP RUN.
