      * Dynamic CALLs of data items in a loop: each CALL reaches the
      * program the item holds at that moment (its name up to the first
      * blank); CANCEL, of the name as called or in another case, gives
      * the next CALL the program in its initial state; a name not found
      * takes ON EXCEPTION on every CALL.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLKEEP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PGM            PIC X(8).
       01  ARG            PIC X(5) VALUE "LOOP.".
       01  K              PIC 9.
       PROCEDURE DIVISION.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 2
               MOVE "CTSUB" TO PGM
               CALL PGM USING ARG
               MOVE "SUBP X" TO PGM
               CALL PGM USING ARG
               MOVE "CTSUBX" TO PGM
               CALL PGM USING ARG
                   ON EXCEPTION DISPLAY "NO " PGM K
               END-CALL
               MOVE "CTSU" TO PGM
               CALL PGM USING ARG
                   ON OVERFLOW DISPLAY "NO " PGM K
               END-CALL
           END-PERFORM
           MOVE "CTSUB" TO PGM
           CANCEL PGM
           CALL PGM USING ARG
           MOVE "ctsub" TO PGM
           CALL PGM USING ARG
           CANCEL "SUBP"
           MOVE "SUBP" TO PGM
           CALL PGM USING ARG
           MOVE "ctsub" TO PGM
           CANCEL PGM
           MOVE "CTSUB" TO PGM
           CALL PGM USING ARG
           STOP RUN.
