      * A program outside the compilation, called first without and then
      * with RETURNING: the second call, through the weak symbol too,
      * returns the RETURNING item's type, not the earlier declaration's.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RETCALL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  RET-ITEM       PIC S9(9) BINARY.
       01  RET-TEXT       PIC X(4).
       PROCEDURE DIVISION.
           CALL "RETPROG"
           CALL "RETPROG" RETURNING RET-ITEM
           CALL "RETTEXT" RETURNING RET-TEXT
           STOP RUN.
