      * The functions that read a national text read its characters:
      * DISPLAY-OF gives each national character as the single-byte
      * character it stands for (a full-width form, as MOVE stores it,
      * or a character of the single-byte set, as NATIONAL-OF writes
      * it), and NUMVAL, NUMVAL-C, NUMVAL-F and TEST-NUMVAL read the
      * number those characters write.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATNUMV.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N3 PIC N(3) USAGE NATIONAL.
       01 N5 PIC N(7) USAGE NATIONAL.
       01 E  PIC -9(3).99.
       PROCEDURE DIVISION.
           MOVE 'a"B 0' TO N5
           DISPLAY "DISPLAY-OF [" FUNCTION DISPLAY-OF(N5) "]"
           DISPLAY "ROUND TRIP ["
               FUNCTION DISPLAY-OF(FUNCTION NATIONAL-OF("x-Y 9")) "]"
           MOVE "12" TO N3
           COMPUTE E = FUNCTION NUMVAL(N3)
           DISPLAY "NUMVAL " E
           MOVE FUNCTION NATIONAL-OF("-1.5") TO N5
           COMPUTE E = FUNCTION NUMVAL(N5)
           DISPLAY "NUMVAL 00XX " E
           MOVE "$3.25" TO N5
           COMPUTE E = FUNCTION NUMVAL-C(N5)
           DISPLAY "NUMVAL-C " E
           MOVE "4.5E+01" TO N5
           COMPUTE E = FUNCTION NUMVAL-F(N5)
           DISPLAY "NUMVAL-F " E
           DISPLAY "TEST-NUMVAL " FUNCTION TEST-NUMVAL(N3)
           MOVE "1x" TO N3
           DISPLAY "TEST-NUMVAL BAD " FUNCTION TEST-NUMVAL(N3)
           STOP RUN.
