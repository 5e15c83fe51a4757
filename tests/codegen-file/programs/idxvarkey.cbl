       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXVKEY.
      * Keyed reads of an indexed file of variable-length records.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "vk-idx.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-ALT WITH DUPLICATES
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  IDX
           RECORD IS VARYING IN SIZE FROM 10 TO 30 CHARACTERS
               DEPENDING ON LEN.
       01  IDX-REC.
           05  IDX-KEY    PIC X(4).
           05  IDX-ALT    PIC X(3).
           05  IDX-DATA   PIC X(23).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       01  LEN            PIC 99.
       PROCEDURE DIVISION.
           OPEN OUTPUT IDX
           MOVE "K003BBBTHIRD RECORD, LONG" TO IDX-REC
           MOVE 25 TO LEN
           WRITE IDX-REC
           MOVE "K001AAAONE" TO IDX-REC
           MOVE 10 TO LEN
           WRITE IDX-REC
           MOVE "K002CCCSECOND" TO IDX-REC
           MOVE 13 TO LEN
           WRITE IDX-REC
           CLOSE IDX
           OPEN INPUT IDX
           MOVE "K002" TO IDX-KEY
           READ IDX INVALID KEY DISPLAY "K002 NOT FOUND" END-READ
           DISPLAY "READ " FS " " LEN " " IDX-REC(1:LEN)
           MOVE "K001" TO IDX-KEY
           READ IDX KEY IS IDX-KEY
               INVALID KEY DISPLAY "K001 NOT FOUND" END-READ
           DISPLAY "READ " FS " " LEN " " IDX-REC(1:LEN)
           MOVE "BBB" TO IDX-ALT
           READ IDX KEY IS IDX-ALT
               INVALID KEY DISPLAY "BBB NOT FOUND" END-READ
           DISPLAY "READ " FS " " LEN " " IDX-REC(1:LEN)
           MOVE "K009" TO IDX-KEY
           READ IDX INVALID KEY DISPLAY "K009 NOT FOUND " FS END-READ
           CLOSE IDX
           STOP RUN.
