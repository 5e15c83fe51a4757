       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFVAR.
      * PERFORM VARYING ... AFTER with the test before: when an inner
      * phrase ends, the outer item is stepped first and the inner one
      * then starts again from its FROM value, which may be the stepped
      * outer item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9.
       01 B PIC 9.
       01 C PIC 9.
       01 N PIC 99 VALUE 0.
       PROCEDURE DIVISION.
           PERFORM VARYING A FROM 1 BY 1 UNTIL A > 3
                   AFTER B FROM A BY 1 UNTIL B > 3
               DISPLAY A B
           END-PERFORM.
           PERFORM VARYING A FROM 1 BY 1 UNTIL A > 2
                   AFTER B FROM A BY 1 UNTIL B > 2
                   AFTER C FROM B BY 1 UNTIL C > 2
               ADD 1 TO N
           END-PERFORM.
           DISPLAY "THREE LEVELS " N " ENDS " A B C.
           STOP RUN.
