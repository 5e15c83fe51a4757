      * A SORT USING ... GIVING whose USING file does not exist ends the
      * run instead of going on as if it had sorted.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTMISS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SORT-FILE ASSIGN TO "SORTWK".
           SELECT IN-FILE ASSIGN TO "NO-SUCH-SORT-INPUT"
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUT-FILE ASSIGN TO "SORTED-OUTPUT"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       SD  SORT-FILE.
       01  SORT-REC       PIC X(4).
       FD  IN-FILE.
       01  IN-REC         PIC X(4).
       FD  OUT-FILE.
       01  OUT-REC        PIC X(4).
       PROCEDURE DIVISION.
           DISPLAY "SORTING"
           SORT SORT-FILE ON ASCENDING KEY SORT-REC
               USING IN-FILE GIVING OUT-FILE
           DISPLAY "SORTED"
           STOP RUN.
