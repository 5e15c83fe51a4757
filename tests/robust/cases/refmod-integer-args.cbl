       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMODARGS.
      * Integer arguments of numeric functions taken from
      * reference-modified numeric items (alphanumeric: their digits).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N          PIC 9(4) VALUE 1724.
       01  R          PIC 9(8).
       01  Q          PIC 9(4).9(6).
       PROCEDURE DIVISION.
           COMPUTE R = FUNCTION MOD (N (1:2) 5)
           DISPLAY R
           COMPUTE R = FUNCTION REM (N (2:3) 100)
           DISPLAY R
           COMPUTE Q = FUNCTION ANNUITY (1 N (1:1))
           DISPLAY Q
           COMPUTE Q = FUNCTION ANNUITY (N (1:1) N (2:1))
           DISPLAY Q
           STOP RUN.
