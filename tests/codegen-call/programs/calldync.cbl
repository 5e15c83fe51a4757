       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLDYNC.
      * Dynamic CALL of C routines in their own shared objects: by an
      * identifier, arguments BY VALUE and BY REFERENCE, RETURNING,
      * CANCEL then CALL again, a name with trailing blanks.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PGM  PIC X(12).
       01 A    PIC S9(9) COMP-5 VALUE 40.
       01 B    PIC S9(9) COMP-5 VALUE 2.
       01 R    PIC S9(9) COMP-5 VALUE 0.
       01 N    PIC S9(9) COMP-5 VALUE 5.
       01 BUF  PIC X(8) VALUE ALL '.'.
       01 V    PIC S9(18) COMP-5 VALUE 21.
       01 RV   PIC S9(18) COMP-5 VALUE 0.
       PROCEDURE DIVISION.
           MOVE 'cadd' TO PGM
           CALL PGM USING BY VALUE A B RETURNING R
               ON EXCEPTION DISPLAY 'cadd EXC'
           END-CALL
           DISPLAY 'cadd R=' R
           CANCEL PGM
           MOVE 0 TO R
           CALL PGM USING BY VALUE A B RETURNING R
               ON EXCEPTION DISPLAY 'cadd again EXC'
           END-CALL
           DISPLAY 'cadd again R=' R
           CALL 'cfill' USING BY REFERENCE BUF BY VALUE N
               RETURNING R
               ON EXCEPTION DISPLAY 'cfill EXC'
           END-CALL
           DISPLAY 'cfill ' BUF ' R=' R
           MOVE 'CUPPER   ' TO PGM
           CALL PGM RETURNING R
               ON EXCEPTION DISPLAY 'CUPPER EXC'
           END-CALL
           DISPLAY 'CUPPER R=' R
           MOVE 'cbig' TO PGM
           CALL PGM USING BY VALUE V RETURNING RV
               ON EXCEPTION DISPLAY 'cbig EXC'
           END-CALL
           DISPLAY 'cbig RV=' RV
           STOP RUN.
