       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSMAIN.
      * A program with a LOCAL-STORAGE table of 200 MB, called twice:
      * its storage is not on the stack, and each call starts from the
      * initial values.
       PROCEDURE DIVISION.
           CALL "LSBIG"
           CALL "LSBIG"
           STOP RUN.
       END PROGRAM LSMAIN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LSBIG.
       DATA DIVISION.
       LOCAL-STORAGE SECTION.
       01 L-N PIC 9 VALUE 1.
       01 L-TABLE.
          05 L-T PIC X(2) OCCURS 100000000 VALUE "AB".
       PROCEDURE DIVISION.
           DISPLAY L-N " " L-T(1) " " L-T(100000000)
           ADD 1 TO L-N
           MOVE "ZZ" TO L-T(100000000)
           DISPLAY L-N " " L-T(1) " " L-T(100000000)
           GOBACK.
       END PROGRAM LSBIG.
