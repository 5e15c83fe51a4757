       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXFILE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IDX ASSIGN TO "idx.dat"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               ALTERNATE RECORD KEY IS IDX-CITY WITH DUPLICATES
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  IDX.
       01  IDX-REC.
           05  IDX-KEY    PIC X(4).
           05  IDX-CITY   PIC X(6).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       01  EOF            PIC X.
       PROCEDURE DIVISION.
           OPEN OUTPUT IDX
           MOVE "K030ROME  " TO IDX-REC
           WRITE IDX-REC
           MOVE "K010PARIS " TO IDX-REC
           WRITE IDX-REC
           MOVE "K020ROME  " TO IDX-REC
           WRITE IDX-REC
           DISPLAY "DUP CITY " FS
           MOVE "K010OSLO  " TO IDX-REC
           WRITE IDX-REC INVALID KEY DISPLAY "DUP KEY " FS END-WRITE
           CLOSE IDX
           OPEN I-O IDX
           MOVE "N" TO EOF
           PERFORM UNTIL EOF = "Y"
               READ IDX NEXT RECORD
                   AT END MOVE "Y" TO EOF
                   NOT AT END DISPLAY "NEXT " IDX-REC
               END-READ
           END-PERFORM
           DISPLAY "END " FS
           MOVE "K015" TO IDX-KEY
           START IDX KEY IS NOT LESS THAN IDX-KEY
           READ IDX NEXT RECORD
           DISPLAY "START >= " IDX-REC
           MOVE "K020" TO IDX-KEY
           START IDX KEY IS GREATER THAN IDX-KEY
           READ IDX NEXT RECORD
           DISPLAY "START > " IDX-REC
           MOVE "K099" TO IDX-KEY
           READ IDX KEY IS IDX-KEY
               INVALID KEY DISPLAY "NOT FOUND " FS
           END-READ
           MOVE "K010" TO IDX-KEY
           READ IDX
           MOVE "LYON  " TO IDX-CITY
           REWRITE IDX-REC
           MOVE "ROME  " TO IDX-CITY
           START IDX KEY IS EQUAL TO IDX-CITY
           READ IDX NEXT RECORD
           DISPLAY "CITY " IDX-REC " " FS
           READ IDX NEXT RECORD
           DISPLAY "CITY " IDX-REC " " FS
      * A READ without KEY reads by the prime key after a START on the
      * alternate key.
           MOVE "K020" TO IDX-KEY
           READ IDX
           DISPLAY "BY PRIME KEY " IDX-REC " " FS
           MOVE "K030" TO IDX-KEY
           DELETE IDX
           READ IDX KEY IS IDX-KEY
               INVALID KEY DISPLAY "DELETED " FS
           END-READ
           CLOSE IDX
           STOP RUN.
