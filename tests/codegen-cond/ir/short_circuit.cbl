       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHORTC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A            PIC 9 VALUE 1.
       01  B            PIC 9 VALUE 2.
       01  C            PIC 9 VALUE 3.
       01  F            COMP-1 VALUE 1.
       01  U            PIC 9(4) COMP-5 VALUE 1.
       PROCEDURE DIVISION.
           IF (A = 1 AND B = 2) OR C = 3 CONTINUE END-IF.
           IF NOT (A = 1 AND B = 2) CONTINUE END-IF.
           IF F > 0 CONTINUE END-IF.
           IF F NOT = 0 CONTINUE END-IF.
           IF U POSITIVE CONTINUE END-IF.
           IF U NEGATIVE CONTINUE END-IF.
           STOP RUN.
