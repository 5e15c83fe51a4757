      * IDEAL-ROUND of a nonnumeric literal and of an alphanumeric item:
      * their text is read as digits, none giving zero.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLTEXT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(4) VALUE "0012".
       01 X PIC S9(4)V9(3).
       PROCEDURE DIVISION.
           COMPUTE X = FUNCTION IDEAL-ROUND("OK.     ", 2, 0).
           DISPLAY X.
           COMPUTE X = FUNCTION IDEAL-ROUND(A, 2, 0).
           DISPLAY X.
           STOP RUN.
