       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETSRCH.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL.
          05 ENTRY-VAL PIC X(3) OCCURS 5 TIMES INDEXED BY TX.
       01 STBL.
          05 SENTRY OCCURS 7 TIMES ASCENDING KEY SKEY INDEXED BY SX.
             10 SKEY PIC 99.
             10 SNAME PIC X(4).
       01 N PIC 99 VALUE 0.
       01 W PIC 9(4) VALUE 0.
       01 STATUS-FLAG PIC X VALUE "N".
          88 IS-ON VALUE "Y".
          88 IS-OFF VALUE "N" "X".
       01 RANGE-VAL PIC 9 VALUE 0.
          88 IN-RANGE VALUE 5 THRU 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "AAABBBCCCDDDEEE" TO TBL.
           SET TX TO 3.
           SET W TO TX.
           DISPLAY "TX=" W.
           SET TX UP BY 2.
           SET W TO TX.
           DISPLAY "TX UP=" W.
           SET TX DOWN BY 4.
           SET W TO TX.
           DISPLAY "TX DOWN=" W.
           SET IS-ON TO TRUE.
           DISPLAY "FLAG=" STATUS-FLAG.
           SET IS-OFF TO TRUE.
           DISPLAY "FLAG=" STATUS-FLAG.
           SET IN-RANGE TO TRUE.
           DISPLAY "RANGE=" RANGE-VAL.
           SET TX TO 1.
           SEARCH ENTRY-VAL
               AT END DISPLAY "NOT FOUND"
               WHEN ENTRY-VAL(TX) = "CCC"
                   SET W TO TX
                   DISPLAY "FOUND CCC AT " W
           END-SEARCH.
           SEARCH ENTRY-VAL
               AT END DISPLAY "AT END FROM 3"
               WHEN ENTRY-VAL(TX) = "AAA"
                   DISPLAY "NOT SHOWN"
           END-SEARCH.
           SET TX TO 1.
           SEARCH ENTRY-VAL
               WHEN ENTRY-VAL(TX) = "ZZZ"
                   DISPLAY "NOT SHOWN"
           END-SEARCH.
           DISPLAY "NO AT END, CONTINUES".
           PERFORM VARYING N FROM 1 BY 1 UNTIL N > 7
               COMPUTE SKEY(N) = N * 10
               MOVE "KEY" TO SNAME(N)
           END-PERFORM.
           MOVE "ONE" TO SNAME(1).
           MOVE "SIX" TO SNAME(6).
           SEARCH ALL SENTRY
               AT END DISPLAY "NOT SHOWN"
               WHEN SKEY(SX) = 60
                   DISPLAY "FOUND 60: " SNAME(SX)
           END-SEARCH.
           SEARCH ALL SENTRY
               AT END DISPLAY "NOT SHOWN"
               WHEN SKEY(SX) = 10
                   DISPLAY "FOUND 10: " SNAME(SX)
           END-SEARCH.
           SEARCH ALL SENTRY
               AT END DISPLAY "35 NOT FOUND"
               WHEN SKEY(SX) = 35
                   DISPLAY "NOT SHOWN"
           END-SEARCH.
           SEARCH ALL SENTRY
               AT END DISPLAY "99 NOT FOUND"
               WHEN SKEY(SX) = 99
                   DISPLAY "NOT SHOWN"
           END-SEARCH.
           STOP RUN.
