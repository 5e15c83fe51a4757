       IDENTIFICATION DIVISION.
       PROGRAM-ID. WIDEMOD.
      * MOD and REM of a number of more than 18 digits and the digits of
      * an alphanumeric item: computed in decimal, the item read as its
      * digits.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R        PIC -9(9).9(6).
       01 X        PIC X(4) VALUE "0012".
       01 N        PIC 9(4) VALUE 1724.
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MOD(11 X)
           DISPLAY R
           COMPUTE R = FUNCTION MOD(-00000000000000000000111 X)
           DISPLAY R
           COMPUTE R = FUNCTION MOD(-0000000000000000000011 N(3:2))
           DISPLAY R
           COMPUTE R = FUNCTION REM(-0000000000000000000011 X)
           DISPLAY R
           COMPUTE R = FUNCTION INTEGER-PART(-00000000000000000012.5)
           DISPLAY R
           STOP RUN.
