       IDENTIFICATION DIVISION.
       PROGRAM-ID. SRCHORD.
      * SEARCH ALL whose WHEN names the keys in any order, with a key
      * on either side of its relation or as a condition-name: the
      * search follows the KEY phrases, major key first.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T-VALUES.
          05 FILLER PIC X(24) VALUE "1C1B1A2B2A3C3B3A4D4C5B5A".
       01 T REDEFINES T-VALUES.
          05 E OCCURS 12 ASCENDING KEY K1 DESCENDING KEY K2
             INDEXED BY IX.
            10 K1 PIC 9.
               88 K1-THREE VALUE 3.
               88 K1-ONE VALUE 1.
            10 K2 PIC X.
               88 K2-B VALUE "B".
       01 W1 PIC 9.
       01 W2 PIC X.
       01 CASES PIC X(30) VALUE "1A3B2C1C5A4D3A2B6A0C".
       01 CX PIC 99.
       01 N  PIC 99.
       PROCEDURE DIVISION.
           PERFORM VARYING CX FROM 1 BY 2 UNTIL CX > 19
             MOVE CASES(CX:1) TO W1
             MOVE CASES(CX + 1:1) TO W2
             SEARCH ALL E AT END DISPLAY W1 W2 " MINOR FIRST: END"
               WHEN K2(IX) = W2 AND K1(IX) = W1
                 SET N TO IX
                 DISPLAY W1 W2 " MINOR FIRST: " N
             END-SEARCH
             SEARCH ALL E AT END DISPLAY W1 W2 " KEYS RIGHT: END"
               WHEN W2 = K2(IX) AND W1 = K1(IX)
                 SET N TO IX
                 DISPLAY W1 W2 " KEYS RIGHT: " N
             END-SEARCH
           END-PERFORM
           SEARCH ALL E AT END DISPLAY "3A NAMED MAJOR: END"
             WHEN K2(IX) = "A" AND K1-THREE(IX)
               SET N TO IX
               DISPLAY "3A NAMED MAJOR: " N
           END-SEARCH
           SEARCH ALL E AT END DISPLAY "3B BOTH NAMED: END"
             WHEN K2-B(IX) AND K1-THREE(IX)
               SET N TO IX
               DISPLAY "3B BOTH NAMED: " N
           END-SEARCH
           SEARCH ALL E AT END DISPLAY "5B NAMED MINOR: END"
             WHEN K2-B(IX) AND K1(IX) = 5
               SET N TO IX
               DISPLAY "5B NAMED MINOR: " N
           END-SEARCH
           SEARCH ALL E AT END DISPLAY "1 NAMED ALONE: END"
             WHEN K1-ONE(IX)
               DISPLAY "1 NAMED ALONE: " K1(IX)
           END-SEARCH
           STOP RUN.
