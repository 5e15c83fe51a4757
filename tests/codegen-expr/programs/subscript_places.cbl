       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBEXPR.
      * A subscript computed with decimal places selects by its
      * integer part.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL VALUE "ABCD".
          05 E PIC X OCCURS 4.
       01 N PIC 9 VALUE 5.
       01 H PIC 9V9 VALUE 2.5.
       PROCEDURE DIVISION.
           DISPLAY E (2 ** 2)
           DISPLAY E (N / 2 + 1)
           DISPLAY E (H * 1)
           DISPLAY TBL (N / 2 + 1 : 2 ** 1)
           STOP RUN.
