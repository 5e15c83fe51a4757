       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTLIN.
      * The page position of an EXTERNAL file with a LINAGE clause is
      * the file connector's: EXTLINS writes the third and fourth lines
      * (the third begins the second page), and LINAGE-COUNTER reads
      * the same in both programs.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LF ASSIGN TO 'extlin.dat'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD LF IS EXTERNAL LINAGE IS 3 LINES.
       01 PR PIC X(6).
       PROCEDURE DIVISION.
           OPEN OUTPUT LF
           MOVE 'M1' TO PR WRITE PR
           MOVE 'M2' TO PR WRITE PR
           CALL 'EXTLINS'
           DISPLAY 'MAIN ' LINAGE-COUNTER
           MOVE 'M3' TO PR WRITE PR
           DISPLAY 'MAIN ' LINAGE-COUNTER
           CLOSE LF
           STOP RUN.
