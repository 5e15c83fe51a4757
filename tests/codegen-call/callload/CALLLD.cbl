      * Calls the program named on the first input line; with X on the
      * second line the CALL has an ON EXCEPTION phrase.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLLD.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PROG-NAME PIC X(8).
       01 HANDLED   PIC X.
       PROCEDURE DIVISION.
           ACCEPT PROG-NAME
           ACCEPT HANDLED
           IF HANDLED = "X"
              CALL PROG-NAME
                 ON EXCEPTION DISPLAY "EXCEPTION"
              END-CALL
           ELSE
              CALL PROG-NAME
           END-IF
           DISPLAY "BACK"
           STOP RUN.
