      * Loads the module PKG.so of two sources by the module's name, which
      * reaches the first source's program, then calls both programs by
      * their own names, through a data name and through a literal.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOADER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MSG              PIC X(11) VALUE "FROM LOADER".
       01  SUBNAME          PIC X(8)  VALUE "SUBB".
       PROCEDURE DIVISION.
           CALL "PKG" USING MSG
           CALL SUBNAME USING MSG
           CALL "SUBA" USING MSG
           DISPLAY "LOADER END"
           STOP RUN.
