      * Text results are bounded by the 32767-byte text temporary: a pad
      * length or a hexadecimal text beyond it is cut, not written past.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TXTLIM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BIGLEN PIC 9(6) VALUE 100000.
       01 LONG   PIC X(20000) VALUE ALL "A".
       01 R      PIC X(8).
       PROCEDURE DIVISION.
           MOVE FUNCTION IDEAL-PAD("AB", BIGLEN, 2, "*") TO R.
           DISPLAY "PAD LEFT  [" R "]".
           MOVE FUNCTION IDEAL-PAD("AB", BIGLEN, 1, "*") TO R.
           DISPLAY "PAD BOTH  [" R "]".
           MOVE FUNCTION IDEAL-CHARTOHEX(LONG) TO R.
           DISPLAY "CHARTOHEX [" R "]".
           MOVE FUNCTION IDEAL-TRANSLATE(LONG, "A", "B") TO R.
           DISPLAY "TRANSLATE [" R "]".
           STOP RUN.
