       IDENTIFICATION DIVISION.
       PROGRAM-ID. ABSTXT.
      * IDEAL-ABS of a text: a literal or an alphanumeric item
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X    PIC S9(4).
       01 T    PIC X(4) VALUE "12".
       PROCEDURE DIVISION.
           COMPUTE X = FUNCTION IDEAL-ABS("VI-42 5.12.4")
           COMPUTE X = FUNCTION IDEAL-ABS(T)
           STOP RUN.
