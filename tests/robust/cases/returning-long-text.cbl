       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETLONG.
      * A text item of 32767 bytes given back by RETURNING is copied as
      * bytes, and the program links at once.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 RET-TEXT PIC X(32767).
       PROCEDURE DIVISION.
           CALL "RETTEXT" RETURNING RET-TEXT
           DISPLAY RET-TEXT(1:5) RET-TEXT(32763:5)
           STOP RUN.
       END PROGRAM RETLONG.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETTEXT.
       DATA DIVISION.
       LINKAGE SECTION.
       01 R PIC X(32767).
       PROCEDURE DIVISION RETURNING R.
           MOVE ALL "AB" TO R
           GOBACK.
       END PROGRAM RETTEXT.
