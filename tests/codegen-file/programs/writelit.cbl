       IDENTIFICATION DIVISION.
       PROGRAM-ID. WRITELIT.
      * WRITE and REWRITE of a record FROM a literal.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ ASSIGN TO "writelit.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  SEQ.
       01  SEQ-REC        PIC X(10).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT SEQ
           WRITE SEQ-REC FROM "hello "
           WRITE SEQ-REC FROM "0123456789AB"
           WRITE SEQ-REC FROM ALL "*"
           WRITE SEQ-REC FROM 42
           CLOSE SEQ
           OPEN I-O SEQ
           READ SEQ
           REWRITE SEQ-REC FROM "again"
           CLOSE SEQ
           OPEN INPUT SEQ
           PERFORM 4 TIMES
               READ SEQ
               DISPLAY FS " [" SEQ-REC "]"
           END-PERFORM
           CLOSE SEQ
           STOP RUN.
