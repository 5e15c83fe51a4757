       IDENTIFICATION DIVISION.
       PROGRAM-ID. PVINDEX.
      * PERFORM VARYING of index-names: steps of one, of two and
      * downward, AFTER phrases, the test after, and an in-line PERFORM;
      * each index steps by the occurrences of its BY value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T1.
          02 G1 OCCURS 3 INDEXED BY X1.
             03 G2 OCCURS 4 INDEXED BY X2.
                04 E PIC X.
       01 T2.
          02 F PIC 9 OCCURS 9 INDEXED BY Y1.
       01 LINE-OUT PIC X(30) VALUE SPACES.
       01 P PIC 99 VALUE 1.
       01 S PIC 9 VALUE 2.
       01 N PIC 99.
       PROCEDURE DIVISION.
           MOVE "ABCDEFGHIJKL" TO T1
           MOVE "123456789" TO T2
           MOVE 1 TO P
           PERFORM PUT-E VARYING X1 FROM 1 BY 1 UNTIL X1 > 3
               AFTER X2 FROM 1 BY 1 UNTIL X2 > 4
           DISPLAY LINE-OUT
           MOVE SPACES TO LINE-OUT
           MOVE 1 TO P
           PERFORM PUT-E VARYING X1 FROM 3 BY -1 UNTIL X1 < 1
               AFTER X2 FROM 4 BY -2 UNTIL X2 < 1
           DISPLAY LINE-OUT
           MOVE SPACES TO LINE-OUT
           MOVE 1 TO P
           PERFORM PUT-F WITH TEST AFTER
               VARYING Y1 FROM 2 BY S UNTIL Y1 > 7
           DISPLAY LINE-OUT
           MOVE 0 TO N
           PERFORM VARYING Y1 FROM 1 BY 3 UNTIL Y1 > 9
               ADD F (Y1) TO N
           END-PERFORM
           SET P TO Y1
           DISPLAY N " " P
           STOP RUN.
       PUT-E.
           MOVE E (X1 X2) TO LINE-OUT (P:1)
           ADD 1 TO P.
       PUT-F.
           MOVE F (Y1) TO LINE-OUT (P:1)
           ADD 1 TO P.
