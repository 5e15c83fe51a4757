       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECCONT.
      * A RECORD CONTAINS clause larger than the file's records.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "rc-idx.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
           SELECT SEQ ASSIGN TO "rc-seq.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS2.
       DATA DIVISION.
       FILE SECTION.
       FD  IDX
           RECORD CONTAINS 120 CHARACTERS.
       01  IDX-REC.
           05  IDX-KEY    PIC X(4).
           05  IDX-DATA   PIC X(6).
       FD  SEQ
           RECORD CONTAINS 90 CHARACTERS.
       01  SEQ-REC        PIC X(8).
       01  SEQ-REC2.
           05  SEQ-A      PIC X(4).
           05  SEQ-B      PIC 9(4).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       01  FS2            PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT IDX
           DISPLAY "OPEN OUTPUT " FS
           MOVE "K002SECOND" TO IDX-REC
           WRITE IDX-REC
           DISPLAY "WRITE " FS
           MOVE "K001FIRST " TO IDX-REC
           WRITE IDX-REC
           DISPLAY "WRITE " FS
           CLOSE IDX
           OPEN INPUT IDX
           DISPLAY "OPEN INPUT " FS
           MOVE "K002" TO IDX-KEY
           READ IDX
           DISPLAY "READ " FS " " IDX-REC
           READ IDX NEXT RECORD
           DISPLAY "READ NEXT " FS
           CLOSE IDX
           OPEN OUTPUT SEQ
           DISPLAY "OPEN OUTPUT " FS2
           MOVE "ABCD" TO SEQ-A
           MOVE 1234 TO SEQ-B
           WRITE SEQ-REC2
           DISPLAY "WRITE " FS2
           CLOSE SEQ
           OPEN INPUT SEQ
           READ SEQ
           DISPLAY "READ " FS2 " " SEQ-REC
           CLOSE SEQ
           STOP RUN.
