      * ALL of a literal holding a NUL byte, moved to a reference
      * modification of a length known at run time only: every byte of
      * the literal is repeated.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALLNUL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R PIC X(10).
       01 L PIC 99 VALUE 5.
       PROCEDURE DIVISION.
           MOVE ALL "A" TO R.
           MOVE ALL X"410042" TO R(2:L).
           DISPLAY R(1:2) R(4:2) R(7:4).
           IF R(3:1) = LOW-VALUE AND R(6:1) = LOW-VALUE
              DISPLAY "NUL"
           END-IF.
           STOP RUN.
