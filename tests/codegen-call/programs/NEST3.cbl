       IDENTIFICATION DIVISION.
       PROGRAM-ID. TOP.
      * One name at three places (contained in TOP, in A and in C),
      * COMMON programs at two levels, CALL and CANCEL by identifier.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NM PIC X(8).
       PROCEDURE DIVISION.
           CALL "S"
           CALL "A"
           CALL "C"
           MOVE "S" TO NM
           CALL NM
           CALL "S"
           CANCEL "S"
           CALL "S"
           CANCEL NM
           CALL NM
           DISPLAY "|END"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. A.
       PROCEDURE DIVISION.
           DISPLAY "|A" WITH NO ADVANCING
           CALL "S"
           CALL "D"
           CALL "C"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. S.
       PROCEDURE DIVISION.
           DISPLAY "|S-OF-A" WITH NO ADVANCING
           CALL "B"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. B.
       PROCEDURE DIVISION.
           DISPLAY "|B" WITH NO ADVANCING
           CALL "D"
           CALL "C"
           GOBACK.
       END PROGRAM B.
       END PROGRAM S.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. D IS COMMON.
       PROCEDURE DIVISION.
           DISPLAY "|D-OF-A" WITH NO ADVANCING
           GOBACK.
       END PROGRAM D.
       END PROGRAM A.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. S.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY "|S-OF-TOP" CNT WITH NO ADVANCING
           GOBACK.
       END PROGRAM S.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. C IS COMMON.
       PROCEDURE DIVISION.
           DISPLAY "|C" WITH NO ADVANCING
           CALL "S"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. S.
       PROCEDURE DIVISION.
           DISPLAY "-S-OF-C" WITH NO ADVANCING
           GOBACK.
       END PROGRAM S.
       END PROGRAM C.
       END PROGRAM TOP.
