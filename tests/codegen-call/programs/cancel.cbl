       IDENTIFICATION DIVISION.
       PROGRAM-ID. CANCELER.
       PROCEDURE DIVISION.
           CALL "COUNTER"
           CALL "COUNTER"
           CANCEL "COUNTER"
           CALL "COUNTER"
           STOP RUN.
       END PROGRAM CANCELER.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N              PIC 9 VALUE 1.
       01  M              PIC 9.
       PROCEDURE DIVISION.
           DISPLAY "COUNTER " N
           ADD 1 TO N
           GOBACK.
       END PROGRAM COUNTER.
