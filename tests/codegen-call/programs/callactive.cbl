       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLACTIVE.
      * Programs that may and may not be called while they run: a
      * RECURSIVE program calls itself, a program returned from is called
      * again, a COMMON sibling is called by literal and by name, and a
      * CALL that reaches a running program that is not RECURSIVE ends
      * the run naming both programs.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PROG-NAME  PIC X(10) VALUE "HELPER".
       PROCEDURE DIVISION.
           CALL "RECUR"
           CALL "RECUR"
           CALL "STARTER"
           CALL PROG-NAME
           DISPLAY "BACK IN CALLACTIVE"
           CALL "LOOPA"
           DISPLAY "NOT REACHED"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECUR IS RECURSIVE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  DEPTH  PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO DEPTH
           IF DEPTH < 3
               CALL "RECUR"
           END-IF
           DISPLAY "RECUR " DEPTH
           SUBTRACT 1 FROM DEPTH
           GOBACK.
       END PROGRAM RECUR.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STARTER.
       PROCEDURE DIVISION.
           DISPLAY "STARTER CALLS HELPER"
           CALL "HELPER"
           GOBACK.
       END PROGRAM STARTER.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. HELPER IS COMMON.
       PROCEDURE DIVISION.
           DISPLAY "HELPER RUNS"
           GOBACK.
       END PROGRAM HELPER.
       END PROGRAM CALLACTIVE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOOPA.
       PROCEDURE DIVISION.
           DISPLAY "LOOPA CALLS LOOPB"
           CALL "LOOPB"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOOPB.
       PROCEDURE DIVISION.
           DISPLAY "LOOPB CALLS LOOPA"
           CALL "LOOPA"
           GOBACK.
       END PROGRAM LOOPB.
       END PROGRAM LOOPA.
