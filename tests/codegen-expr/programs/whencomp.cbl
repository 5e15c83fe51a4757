       IDENTIFICATION DIVISION.
       PROGRAM-ID. WHENCOMP.
      * WHEN-COMPILED is one stamp for the whole compilation.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 FIRST-USE  PIC X(16).
       01 SECOND-USE PIC X(16).
       PROCEDURE DIVISION.
           MOVE WHEN-COMPILED TO FIRST-USE
           MOVE WHEN-COMPILED TO SECOND-USE
           IF FIRST-USE = SECOND-USE
               DISPLAY "SAME"
           ELSE
               DISPLAY "DIFFERENT"
           END-IF
           DISPLAY FIRST-USE(3:1) FIRST-USE(6:1) FIRST-USE(11:1)
           STOP RUN.
