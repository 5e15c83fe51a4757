       IDENTIFICATION DIVISION.
       PROGRAM-ID. DNOADV.
      * Writes a record, then leaves a DISPLAY line pending (WITH NO
      * ADVANCING) that only the end of the run writes. With standard
      * output on a device that takes nothing, the end says the output
      * was lost and the run does not end as a success; the record,
      * whose file the end closes, is kept.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO OUTF ORGANIZATION LINE SEQUENTIAL
               FILE STATUS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 R PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT F
           MOVE "RECORD-ONE" TO R WRITE R
           DISPLAY "PENDING" WITH NO ADVANCING
           STOP RUN.
