       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINAGECL.
      * Pages of 12 lines: 1 at the top, a body of 10, 1 at the bottom.
      * Each file ends with a BEFORE write, and each is closed another
      * way: WITH LOCK, WITH NO REWIND, and by the end of the run. The
      * lines the last BEFORE write advances end the file, so that its
      * next line would be the one LINAGE-COUNTER names (NORWOUT's BEFORE
      * write prints over the AFTER one's line), and after BEFORE
      * ADVANCING PAGE the file ends with the page, bottom margin
      * included.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LCKF ASSIGN TO LOCKOUT ORGANIZATION LINE SEQUENTIAL.
           SELECT NRWF ASSIGN TO NORWOUT ORGANIZATION LINE SEQUENTIAL.
           SELECT ENDF ASSIGN TO ENDOUT ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD LCKF LINAGE 10 LINES AT TOP 1 LINES AT BOTTOM 1.
       01 LCKR PIC X(10).
       FD NRWF LINAGE 10 LINES AT TOP 1 LINES AT BOTTOM 1.
       01 NRWR PIC X(10).
       FD ENDF LINAGE 10 LINES AT TOP 1 LINES AT BOTTOM 1.
       01 ENDR PIC X(10).
       PROCEDURE DIVISION.
           OPEN OUTPUT LCKF NRWF ENDF.
           WRITE LCKR FROM "A1" BEFORE ADVANCING 1 LINE.
           WRITE LCKR FROM "A2" BEFORE ADVANCING 3 LINES.
           DISPLAY "LOCK " LINAGE-COUNTER OF LCKF.
           CLOSE LCKF WITH LOCK.
           WRITE NRWR FROM "B1" AFTER ADVANCING 2 LINES.
           WRITE NRWR FROM "B2" BEFORE ADVANCING 4 LINES.
           DISPLAY "NO REWIND " LINAGE-COUNTER OF NRWF.
           CLOSE NRWF WITH NO REWIND.
           WRITE ENDR FROM "C1" BEFORE ADVANCING 1 LINE.
           WRITE ENDR FROM "C2" BEFORE ADVANCING PAGE.
           DISPLAY "END " LINAGE-COUNTER OF ENDF.
           STOP RUN.
