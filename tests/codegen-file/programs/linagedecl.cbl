       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINDECL.
      * The end of a LINAGE page is no error: a USE declarative is not
      * entered for a successful WRITE past the footing; a failing
      * WRITE still enters it.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "lindecl.txt"
               FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD  PRT
           LINAGE IS 3 LINES WITH FOOTING AT 2.
       01  PRT-LINE       PIC X(20).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       01  N              PIC 9.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON PRT.
       D1-SAY.
           DISPLAY "DECLARATIVE " FS.
       END DECLARATIVES.
       MAIN SECTION.
       M1.
           OPEN OUTPUT PRT
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 4
               MOVE "LINE" TO PRT-LINE
               WRITE PRT-LINE
               DISPLAY "WRITE " N " " FS " " LINAGE-COUNTER
           END-PERFORM
           CLOSE PRT
           WRITE PRT-LINE
           DISPLAY "WRITE CLOSED " FS
           STOP RUN.
