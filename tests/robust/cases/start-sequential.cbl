       IDENTIFICATION DIVISION.
       PROGRAM-ID. STSEQ.
      * START positions relative and indexed files only.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "f.dat" ORGANIZATION SEQUENTIAL.
           SELECT L ASSIGN TO "l.dat" ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  F.
       01  R PIC X(10).
       FD  L.
       01  LR PIC X(10).
       PROCEDURE DIVISION.
           OPEN INPUT F L.
           START F KEY = R.
           START L.
           CLOSE F L.
           STOP RUN.
