       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITPROG.
      * A program with IS INITIAL, and the programs it contains, start
      * from their initial values at each CALL; others keep theirs.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 I        PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           PERFORM 3 TIMES
               CALL "INITSUB"
               CALL "KEEPSUB"
           END-PERFORM
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITSUB IS INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT      PIC 9(2) VALUE 5.
       01 TXT      PIC X(3) VALUE "ABC".
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY "INITIAL " CNT " " TXT
           MOVE "XYZ" TO TXT
           CALL "INNERSUB"
           EXIT PROGRAM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNERSUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ICNT     PIC 9(2) VALUE 10.
       PROCEDURE DIVISION.
           ADD 1 TO ICNT
           DISPLAY "CONTAINED " ICNT
           EXIT PROGRAM.
       END PROGRAM INNERSUB.
       END PROGRAM INITSUB.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEEPSUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 KCNT     PIC 9(2) VALUE 20.
       PROCEDURE DIVISION.
           ADD 1 TO KCNT
           DISPLAY "KEPT " KCNT
           EXIT PROGRAM.
       END PROGRAM KEEPSUB.
       END PROGRAM INITPROG.
