      * A subscript whose offset wraps in 32 bits ((S - 1) * 3 is 2 more
      * than 2**32) still leaves the record: the run ends with the index
      * message instead of reading the second byte of the table.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBWRAP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  GRP.
           05 T PIC X(3) OCCURS 3 VALUE "ABC".
       01  S PIC S9(10) COMP-5 VALUE 1431655767.
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           DISPLAY T (S)
           DISPLAY "AFTER"
           STOP RUN.
