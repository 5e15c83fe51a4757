       IDENTIFICATION DIVISION.
       PROGRAM-ID. MERGETWO.
      * Two MERGEs of different files: the first merges two files it
      * wrote; the second fails on its second USING file, and the run
      * ends naming that file and the second merge file.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT A1 ASSIGN TO 'mt-a1.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT A2 ASSIGN TO 'mt-a2.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUTA ASSIGN TO 'mt-outa.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT B1 ASSIGN TO 'mt-a2.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT B2 ASSIGN TO 'mt-no-such-b2'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUTB ASSIGN TO 'mt-outb.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT WK1 ASSIGN TO 'mt-wk1.tmp'.
           SELECT WK2 ASSIGN TO 'mt-wk2.tmp'.
       DATA DIVISION.
       FILE SECTION.
       FD A1.
       01 A1-REC PIC X(6).
       FD A2.
       01 A2-REC PIC X(6).
       FD OUTA.
       01 OUTA-REC PIC X(6).
       FD B1.
       01 B1-REC PIC X(6).
       FD B2.
       01 B2-REC PIC X(6).
       FD OUTB.
       01 OUTB-REC PIC X(6).
       SD WK1.
       01 WK1-REC.
          05 WK1-KEY PIC X(3).
          05 FILLER PIC X(3).
       SD WK2.
       01 WK2-REC.
          05 FILLER PIC X(3).
          05 WK2-KEY PIC X(3).
       WORKING-STORAGE SECTION.
       01 EOF PIC X VALUE 'N'.
       PROCEDURE DIVISION.
           OPEN OUTPUT A1 A2
           MOVE 'AAA003' TO A1-REC WRITE A1-REC
           MOVE 'CCC001' TO A1-REC WRITE A1-REC
           MOVE 'BBB002' TO A2-REC WRITE A2-REC
           MOVE 'DDD000' TO A2-REC WRITE A2-REC
           CLOSE A1 A2
           MERGE WK1 ON ASCENDING KEY WK1-KEY
               USING A1 A2 GIVING OUTA
           OPEN INPUT OUTA
           PERFORM UNTIL EOF = 'Y'
               READ OUTA AT END MOVE 'Y' TO EOF
               NOT AT END DISPLAY 'OUTA ' OUTA-REC
               END-READ
           END-PERFORM
           CLOSE OUTA
           MERGE WK2 ON DESCENDING KEY WK2-KEY
               USING B1 B2 GIVING OUTB
           DISPLAY 'AFTER SECOND MERGE'
           STOP RUN.
