       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9 VALUE 0.
       01 Y PIC X VALUE "B".
       01 A PIC 99 VALUE 5.
       01 B PIC 99 VALUE 7.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM VARYING X FROM 1 BY 1 UNTIL X > 4
               EVALUATE X
                   WHEN 1
                   WHEN 2
                       DISPLAY "X ONE OR TWO " X
                   WHEN 3 THRU 3
                       DISPLAY "X THREE"
                   WHEN OTHER
                       DISPLAY "X OTHER " X
               END-EVALUATE
           END-PERFORM.
           EVALUATE X ALSO Y
               WHEN 5 ALSO "A"
                   DISPLAY "NOT SHOWN"
               WHEN 5 ALSO "A" THRU "C"
                   DISPLAY "X 5 ALSO Y IN A THRU C"
           END-EVALUATE.
           EVALUATE X ALSO Y
               WHEN ANY ALSO NOT "B"
                   DISPLAY "NOT SHOWN"
               WHEN NOT 1 THRU 4 ALSO ANY
                   DISPLAY "X NOT IN 1 THRU 4"
           END-EVALUATE.
           EVALUATE TRUE
               WHEN A > 6
                   DISPLAY "NOT SHOWN"
               WHEN A > 1 AND B > 6
                   DISPLAY "A > 1 AND B > 6"
           END-EVALUATE.
           EVALUATE FALSE
               WHEN A > 1 OR B > 6
                   DISPLAY "NOT SHOWN"
               WHEN A > 6
                   DISPLAY "FALSE MATCHES A > 6"
           END-EVALUATE.
           EVALUATE A > 1
               WHEN B > 20
                   DISPLAY "NOT SHOWN"
               WHEN B > 2
                   DISPLAY "BOTH CONDITIONS TRUE"
           END-EVALUATE.
           EVALUATE A + B
               WHEN 12
                   DISPLAY "SUM IS 12"
           END-EVALUATE.
           EVALUATE X
               WHEN 9 THRU 1
                   DISPLAY "NOT SHOWN"
               WHEN NOT 9 THRU 1
                   DISPLAY "NOT 9 THRU 1 IS ALWAYS TRUE"
           END-EVALUATE.
           STOP RUN.
