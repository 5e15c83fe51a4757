       IDENTIFICATION DIVISION.
       PROGRAM-ID. MODLIT.
      * A nonnumeric literal where MOD and REM want a number is refused.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R        PIC -9(9).9(6).
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MOD(-0000000000000000000011
           "TEST(S) FAILED")
           COMPUTE R = FUNCTION REM("7" 2)
           STOP RUN.
