       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLIT.
      * DISPLAY of literals, of a WORKING-STORAGE item and of a LINKAGE
      * item, which ends the run when it was not passed.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W PIC X(4) VALUE "WXYZ".
       LINKAGE SECTION.
       01 P PIC X(6).
       PROCEDURE DIVISION USING P.
           DISPLAY "A=" W " P=" P
           GOBACK.
