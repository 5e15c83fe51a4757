       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMMONINIT.
      * A program both COMMON and INITIAL, the words in either order:
      * each CALL finds it in its initial state.
       PROCEDURE DIVISION.
           CALL "A"
           CALL "A"
           CALL "B"
           CALL "B"
           DISPLAY "|END"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. A IS COMMON INITIAL PROGRAM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY "|A" CNT WITH NO ADVANCING
           GOBACK.
       END PROGRAM A.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. B IS INITIAL COMMON.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY "|B" CNT WITH NO ADVANCING
           CALL "A"
           GOBACK.
       END PROGRAM B.
       END PROGRAM CI.
