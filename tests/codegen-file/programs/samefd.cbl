       IDENTIFICATION DIVISION.
       PROGRAM-ID. SAMEFD.
      * Two programs of one source, each with its own file PRTF.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRTF ASSIGN TO "samefd-outer.dat"
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  PRTF.
       01  PRT-REC        PIC X(12).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRTF
           DISPLAY "OUTER OPEN " FS
           MOVE "OUTER LINE 1" TO PRT-REC
           WRITE PRT-REC
           CALL "INNER"
           MOVE "OUTER LINE 2" TO PRT-REC
           WRITE PRT-REC
           DISPLAY "OUTER WRITE " FS
           CLOSE PRTF
           DISPLAY "OUTER CLOSE " FS
           OPEN INPUT PRTF
           PERFORM 2 TIMES
               READ PRTF
               DISPLAY "OUTER READ " FS " " PRT-REC
           END-PERFORM
           CLOSE PRTF
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRTF ASSIGN TO "samefd-inner.dat"
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  PRTF.
       01  PRT-REC        PIC X(8).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRTF
           DISPLAY "INNER OPEN " FS
           MOVE "INNER 1" TO PRT-REC
           WRITE PRT-REC
           DISPLAY "INNER WRITE " FS
           CLOSE PRTF
           DISPLAY "INNER CLOSE " FS
           OPEN INPUT PRTF
           READ PRTF
           DISPLAY "INNER READ " FS " " PRT-REC
           CLOSE PRTF
           EXIT PROGRAM.
       END PROGRAM INNER.
       END PROGRAM SAMEFD.
