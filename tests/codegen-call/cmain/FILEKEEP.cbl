      * Called from C, by the name file-keep: opens its file on its first
      * call only and writes a record on every call, the third ending in
      * STOP RUN. Each call from C is a run unit of its own, whose end
      * closes the file: the WRITEs of later calls get 48, while the
      * count in WORKING-STORAGE goes on from call to call, after the
      * STOP RUN too.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. file-keep.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "KEEPF" ORGANIZATION LINE SEQUENTIAL
               FILE STATUS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 R PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 CNT PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           IF CNT = 1
               OPEN OUTPUT F
               DISPLAY 'FILE-KEEP OPEN ' FS
           END-IF
           MOVE CNT TO R
           WRITE R
           DISPLAY 'FILE-KEEP ' CNT ' WRITE ' FS
           IF CNT = 3
               STOP RUN
           END-IF
           GOBACK.
