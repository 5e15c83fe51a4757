       IDENTIFICATION DIVISION.
       PROGRAM-ID. CANDEEP.
      * CANCEL of a program puts the programs it contains, to any
      * depth, back into their initial state: DEEP3, which DEEP2
      * contains, which DEEP1 contains, starts afresh after CANCEL
      * 'DEEP1': its count, its altered GO TO and its file, which the
      * CANCEL closed (the OPEN after it finds the file closed).
       PROCEDURE DIVISION.
           CALL 'DEEP1'
           CALL 'DEEP1'
           CANCEL 'DEEP1'
           CALL 'DEEP1'
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP1.
       PROCEDURE DIVISION.
           CALL 'DEEP2'
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP2.
       PROCEDURE DIVISION.
           CALL 'DEEP3'
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP3.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "deepf" ORGANIZATION LINE SEQUENTIAL
               FILE STATUS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 R PIC X(8).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 CNT PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
       P0.
           ADD 1 TO CNT
           IF CNT = 1
               OPEN OUTPUT F
               DISPLAY 'DEEP3 OPEN ' FS
           END-IF
           MOVE CNT TO R
           WRITE R
           DISPLAY 'DEEP3 ' CNT ' WRITE ' FS.
       P1.
           GO TO P2.
       P2.
           DISPLAY 'DEEP3 P2'
           ALTER P1 TO PROCEED TO P3
           GOBACK.
       P3.
           DISPLAY 'DEEP3 P3'
           GOBACK.
       END PROGRAM DEEP3.
       END PROGRAM DEEP2.
       END PROGRAM DEEP1.
       END PROGRAM CANDEEP.
