      * Programs compiled on their own into shared objects and found at
      * run time through QMCOB_SO_PATH.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLSO.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REF-ITEM       PIC X(5) VALUE "AAAAA".
       01  CON-ITEM       PIC X(5) VALUE "BBBBB".
       01  VAL-ITEM       PIC S9(4) COMP VALUE -12.
       01  RC-ITEM        PIC 9(4).
       01  RET-ITEM       PIC S9(9) BINARY.
       01  PROG-NAME      PIC X(20).
       PROCEDURE DIVISION.
           CALL "CALLEE" USING BY REFERENCE REF-ITEM
                               BY CONTENT CON-ITEM
                               BY VALUE VAL-ITEM
           MOVE RETURN-CODE TO RC-ITEM
           DISPLAY "CALLER " REF-ITEM " " CON-ITEM " " VAL-ITEM
                   " RC " RC-ITEM
           MOVE "CALLEE" TO PROG-NAME
           CALL PROG-NAME USING REF-ITEM CON-ITEM BY VALUE 5
           CANCEL PROG-NAME
           CALL "CALLEE" USING REF-ITEM CON-ITEM BY VALUE 6
      * A name must not become a path, even to a library that exists.
           MOVE "../so/CALLEE" TO PROG-NAME
           CALL PROG-NAME USING REF-ITEM CON-ITEM BY VALUE 7
               ON EXCEPTION DISPLAY "REFUSED " PROG-NAME
               NOT ON EXCEPTION DISPLAY "CALLED " PROG-NAME
           END-CALL
           MOVE "./CALLEE" TO PROG-NAME
           CALL PROG-NAME USING REF-ITEM CON-ITEM BY VALUE 7
               ON EXCEPTION DISPLAY "REFUSED " PROG-NAME
           END-CALL
           CANCEL PROG-NAME
      * The first CALL declares RETPROG without RETURNING; the second
      * still receives the RETURNING item.
           CALL "RETPROG"
           CALL "RETPROG" RETURNING RET-ITEM
           DISPLAY "RETURNED " RET-ITEM
           MOVE 0 TO RETURN-CODE
           MOVE "NOSUCH" TO PROG-NAME
           CALL PROG-NAME
           DISPLAY "NOT REACHED"
           STOP RUN.
