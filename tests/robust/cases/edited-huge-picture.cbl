       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEEDIT.
      * An alphanumeric-edited item of a billion positions (found by
      * fuzzing): refused, not expanded
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 AE1     PIC XXBXX.
       01 AE2     PIC X(2)/X(2)/X(999999999).
       PROCEDURE DIVISION.
           MOVE "ABCD" TO AE1.
           MOVE "161226" TO AE2.
           DISPLAY "[" AE2 "]".
           STOP RUN.
