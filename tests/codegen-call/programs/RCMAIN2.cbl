       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCMAIN2.
      * STOP RUN two calls deep, each program in its own shared
      * object: the run ends with RETURN-CODE 300 as the shell sees it
      * (300 modulo 256).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PGM PIC X(8) VALUE 'RCSUBA'.
       PROCEDURE DIVISION.
           CALL PGM
           DISPLAY 'WRONG: BACK IN MAIN'
           STOP RUN.
