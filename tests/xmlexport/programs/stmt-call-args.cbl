       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9.
       01 B PIC 9.
       01 C PIC 9.
       01 X PIC 9.
       01 GRP-B.
           05 GRP-A.
               10 WS-PGM PIC X(8).
       PROCEDURE DIVISION.
           CALL "PROGA" USING A B BY CONTENT C.
           CALL ws-pgm IN GRP-A OF GRP-B USING BY REFERENCE OMITTED A
               ON EXCEPTION DISPLAY "X"
               NOT ON EXCEPTION DISPLAY "Y"
           END-CALL.
           CALL "PROGB" RETURNING X.
           CALL "PROGé".
           CALL "PROGC" USING BY VALUE A BY REFERENCE B.
