      * Loads libP.so, made of a/P.cbl and b/P.cbl, by its name: the first
      * source's program answers to it, and the second one by its own name.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOADER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MODNAME          PIC X(8)  VALUE "P".
       PROCEDURE DIVISION.
           CALL MODNAME
           CALL "SUBB"
           STOP RUN.
