      * Calls OLDXP by name, then says it came back.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MAINXP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PGM PIC X(8) VALUE 'OLDXP'.
       PROCEDURE DIVISION.
           CALL PGM.
           DISPLAY 'BACK'.
           STOP RUN.
