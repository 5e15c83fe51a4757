       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELFILE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL ASSIGN TO "rel.dat"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS RANDOM
               RELATIVE KEY IS REL-KEY
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  REL.
       01  REL-REC        PIC X(8).
       WORKING-STORAGE SECTION.
       01  REL-KEY        PIC 9(4).
       01  FS             PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT REL
           MOVE 5 TO REL-KEY
           MOVE "FIVE" TO REL-REC
           WRITE REL-REC INVALID KEY DISPLAY "BAD WRITE 5" END-WRITE
           MOVE 2 TO REL-KEY
           MOVE "TWO" TO REL-REC
           WRITE REL-REC INVALID KEY DISPLAY "BAD WRITE 2" END-WRITE
           MOVE 5 TO REL-KEY
           MOVE "AGAIN" TO REL-REC
           WRITE REL-REC
               INVALID KEY DISPLAY "DUPLICATE 5 " FS
           END-WRITE
           CLOSE REL
           OPEN I-O REL
           MOVE 2 TO REL-KEY
           READ REL INVALID KEY DISPLAY "NO 2" END-READ
           DISPLAY "READ 2 " REL-REC " " FS
           MOVE 3 TO REL-KEY
           READ REL
               INVALID KEY DISPLAY "NO RECORD 3 " FS
               NOT INVALID KEY DISPLAY "FOUND 3"
           END-READ
           MOVE 5 TO REL-KEY
           READ REL
           MOVE "FIVE*" TO REL-REC
           REWRITE REL-REC
           READ REL
           DISPLAY "REWRITTEN " REL-REC
           DELETE REL
           READ REL INVALID KEY DISPLAY "DELETED 5 " FS END-READ
           CLOSE REL
           STOP RUN.
