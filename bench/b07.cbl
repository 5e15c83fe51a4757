       IDENTIFICATION DIVISION.
       PROGRAM-ID. B07.
      * Table searches: a 10,000-entry table in ASCENDING KEY order
      * searched 3,000,000 times by SEARCH ALL and 300 times by a serial
      * SEARCH, with zoned keys.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TBL.
           05  ENT OCCURS 10000 TIMES
                   ASCENDING KEY IS ENT-KEY INDEXED BY X.
               10  ENT-KEY    PIC 9(8).
               10  ENT-VAL    PIC 9(5).
       01  I          PIC S9(9) COMP-5 VALUE 0.
       01  WANT       PIC 9(8) VALUE 0.
       01  FOUND      PIC 9(9) VALUE 0.
       01  MISSED     PIC 9(9) VALUE 0.
       01  TOTAL      PIC 9(12) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 10000
               COMPUTE ENT-KEY (I) = I * 3
               MOVE FUNCTION MOD (I, 99991) TO ENT-VAL (I)
           END-PERFORM
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3000000
               COMPUTE WANT = FUNCTION MOD (I * 7, 30011)
               SEARCH ALL ENT
                   AT END ADD 1 TO MISSED
                   WHEN ENT-KEY (X) = WANT
                       ADD 1 TO FOUND
                       ADD ENT-VAL (X) TO TOTAL
               END-SEARCH
           END-PERFORM
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 300
               COMPUTE WANT = FUNCTION MOD (I * 101, 30011)
               SET X TO 1
               SEARCH ENT
                   AT END ADD 1 TO MISSED
                   WHEN ENT-KEY (X) = WANT
                       ADD 1 TO FOUND
                       ADD ENT-VAL (X) TO TOTAL
               END-SEARCH
           END-PERFORM
           DISPLAY FOUND " " MISSED " " TOTAL
           STOP RUN.
