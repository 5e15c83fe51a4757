       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRANGE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "START".
           PERFORM PA.
           DISPLAY "BACK FROM PA".
           PERFORM PA THRU PC.
           DISPLAY "BACK FROM PA THRU PC".
           PERFORM OUTER-A THRU OUTER-C.
           DISPLAY "BACK FROM OUTER".
           PERFORM PB.
           PERFORM PB.
           DISPLAY "TWICE PB".
           PERFORM JUMPER.
           DISPLAY "BACK FROM JUMPER".
           GO TO FALL-IN.
       PA.
           DISPLAY "IN PA".
       PB.
           DISPLAY "IN PB".
       PC.
           DISPLAY "IN PC".
       OUTER-A.
           DISPLAY "IN OUTER-A".
           IF N = 0
               MOVE 1 TO N
               PERFORM OUTER-B THRU OUTER-C
               DISPLAY "INNER RETURNED"
           END-IF.
       OUTER-B.
           DISPLAY "IN OUTER-B".
       OUTER-C.
           DISPLAY "IN OUTER-C".
       JUMPER.
           DISPLAY "IN JUMPER".
           GO TO JUMP-TARGET.
       JUMP-SKIPPED.
           DISPLAY "NOT SHOWN".
       JUMP-TARGET.
           DISPLAY "IN JUMP-TARGET".
           PERFORM PC.
           GO TO JUMP-END.
       JUMP-END.
           DISPLAY "AT JUMP-END".
           PERFORM DONE-PARA.
       FALL-IN.
           DISPLAY "FALL INTO PA".
       PA-AGAIN.
           PERFORM PA.
           STOP RUN.
       DONE-PARA.
           DISPLAY "DONE-PARA".
