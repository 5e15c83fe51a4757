       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQFILE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "seqfile.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS WS-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  SEQ-FILE.
       01  SEQ-REC.
           05  SEQ-KEY     PIC 9(3).
           05  SEQ-NAME    PIC X(7).
       WORKING-STORAGE SECTION.
       01  WS-STATUS       PIC XX.
       01  WS-EOF          PIC X VALUE "N".
       01  WS-COUNT        PIC 9(2) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN OUTPUT SEQ-FILE
           DISPLAY "OPEN OUTPUT " WS-STATUS
           MOVE 1 TO SEQ-KEY
           MOVE "ALPHA" TO SEQ-NAME
           WRITE SEQ-REC
           MOVE 2 TO SEQ-KEY
           MOVE "BETA" TO SEQ-NAME
           WRITE SEQ-REC
           MOVE 3 TO SEQ-KEY
           MOVE "GAMMA" TO SEQ-NAME
           WRITE SEQ-REC
           CLOSE SEQ-FILE
           OPEN INPUT SEQ-FILE
           PERFORM UNTIL WS-EOF = "Y"
               READ SEQ-FILE
                   AT END MOVE "Y" TO WS-EOF
                   NOT AT END
                       ADD 1 TO WS-COUNT
                       DISPLAY SEQ-KEY " " SEQ-NAME
               END-READ
           END-PERFORM
           DISPLAY "AT END " WS-STATUS " RECORDS " WS-COUNT
           CLOSE SEQ-FILE
           OPEN INPUT SEQ-FILE
           CLOSE SEQ-FILE
           OPEN INPUT SEQ-FILE
           OPEN INPUT SEQ-FILE
           DISPLAY "OPEN TWICE " WS-STATUS
           CLOSE SEQ-FILE
           STOP RUN.
