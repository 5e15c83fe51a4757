       IDENTIFICATION DIVISION.
       PROGRAM-ID. ODOFILL.
      * A figurative constant moved to a large group that holds its own
      * DEPENDING ON item fills the group at its largest, whatever the
      * item held before (2, then 0 below the minimum): no index message
      * with --check-index, and the last element is filled too.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  R.
           05 RN PIC 9(5).
           05 RT PIC X(100) OCCURS 1 TO 1000 DEPENDING ON RN.
       PROCEDURE DIVISION.
           MOVE 1000 TO RN
           MOVE ALL 'X' TO RT (1000)
           MOVE 2 TO RN
           MOVE SPACES TO R
           MOVE 1000 TO RN
           DISPLAY '[' RT (1000) (1:3) '] [' RT (1000) (98:3) ']'
           MOVE 0 TO RN
           MOVE ALL 'AB' TO R
           MOVE 1000 TO RN
           DISPLAY '[' RT (1) (1:4) '] [' RT (1000) (97:4) ']'
           STOP RUN.
