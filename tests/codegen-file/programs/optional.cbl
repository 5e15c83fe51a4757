       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPTFILES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL SEQ-IN ASSIGN TO "opt-absent.dat"
               FILE STATUS IS FS.
           SELECT OPTIONAL SEQ-EXT ASSIGN TO "opt-extend.dat"
               FILE STATUS IS FS.
           SELECT OPTIONAL IDX ASSIGN TO "opt-index.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS FS.
           SELECT PLAIN ASSIGN TO "opt-plain.dat"
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  SEQ-IN.
       01  SEQ-IN-REC     PIC X(10).
       FD  SEQ-EXT.
       01  SEQ-EXT-REC    PIC X(10).
       FD  IDX.
       01  IDX-REC.
           05 IDX-KEY     PIC X(4).
           05 IDX-DATA    PIC X(6).
       FD  PLAIN.
       01  PLAIN-REC      PIC X(10).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       PROCEDURE DIVISION.
           OPEN INPUT SEQ-IN
           DISPLAY "OPEN INPUT OPTIONAL " FS
           READ SEQ-IN
               AT END DISPLAY "READ AT END " FS
               NOT AT END DISPLAY "READ " FS
           END-READ
           CLOSE SEQ-IN
           DISPLAY "CLOSE " FS
           OPEN EXTEND SEQ-EXT
           DISPLAY "OPEN EXTEND OPTIONAL " FS
           MOVE "EXTENDED" TO SEQ-EXT-REC
           WRITE SEQ-EXT-REC
           CLOSE SEQ-EXT
           OPEN INPUT SEQ-EXT
           DISPLAY "REOPEN " FS
           READ SEQ-EXT
           DISPLAY "READ " FS " " SEQ-EXT-REC
           CLOSE SEQ-EXT
           OPEN I-O IDX
           DISPLAY "OPEN I-O OPTIONAL " FS
           MOVE "K001DATA01" TO IDX-REC
           WRITE IDX-REC
           DISPLAY "WRITE " FS
           CLOSE IDX
           OPEN I-O IDX
           DISPLAY "REOPEN I-O " FS
           CLOSE IDX
           OPEN INPUT PLAIN
           DISPLAY "OPEN INPUT NOT OPTIONAL " FS
           STOP RUN.
