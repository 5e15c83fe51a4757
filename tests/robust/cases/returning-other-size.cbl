       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETSIZES.
      * Programs of one compilation that give back items of another
      * size than the caller's RETURNING item: the bytes both items
      * have are copied.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 RET-NUM PIC S9(18).
       01 RET-SHORT PIC X(6) VALUE "------".
       PROCEDURE DIVISION.
           CALL "RETTEXT" RETURNING RET-NUM
           DISPLAY RET-NUM(1:5) RET-NUM(14:5)
           CALL "RETTHREE" RETURNING RET-SHORT
           DISPLAY RET-SHORT
           STOP RUN.
       END PROGRAM RETSIZES.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETTEXT.
       DATA DIVISION.
       LINKAGE SECTION.
       01 R PIC X(32767).
       PROCEDURE DIVISION RETURNING R.
           MOVE ALL "AB" TO R
           GOBACK.
       END PROGRAM RETTEXT.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETTHREE.
       DATA DIVISION.
       LINKAGE SECTION.
       01 R PIC X(3).
       PROCEDURE DIVISION RETURNING R.
           MOVE ALL "AB" TO R
           GOBACK.
       END PROGRAM RETTHREE.
