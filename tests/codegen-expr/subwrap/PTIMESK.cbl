       IDENTIFICATION DIVISION.
       PROGRAM-ID. PTIMESK.
      * PERFORM n TIMES with a count of each kind, chosen by the case
      * number read from standard input: counts past 32 bits (COMP-5,
      * COMP-3, DISPLAY, a literal, in line too), of 2**31, an unsigned
      * COMP-5 item of 9 digits holding 2**32 - 1 and of 18 holding
      * 2**63 + 1, a decimal number past 64 bits, a negative count past
      * 32 bits, none, an ordinary count, and one the body changes. A
      * count is taken by its whole value, read once: the loop leaves at
      * its seventh time (C 0000007), or ends by its count (NOT LEFT).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CASE-NO    PIC 99.
       01 C          PIC 9(7) VALUE 0.
       01 C5         PIC S9(18) COMP-5 VALUE 4294967299.
       01 PK         PIC S9(18) COMP-3 VALUE 4294967299.
       01 DU         PIC 9(10) VALUE 4294967299.
       01 B31        PIC S9(10) COMP VALUE 2147483648.
       01 U9         PIC 9(9) COMP-5.
       01 PB         PIC X(8) VALUE X'0100000000000080'.
       01 U18        REDEFINES PB PIC 9(18) COMP-5.
       01 P64        PIC S9(20) COMP-3 VALUE 18446744073709551619.
       01 NEG        PIC S9(18) VALUE -4294967295.
       01 N          PIC 9(4) VALUE 3.
       PROCEDURE DIVISION.
       MAIN-P.
           ACCEPT CASE-NO
           MOVE 4294967295 TO U9
           EVALUATE CASE-NO
             WHEN 1 PERFORM BODY C5 TIMES
             WHEN 2 PERFORM BODY PK TIMES
             WHEN 3 PERFORM BODY DU TIMES
             WHEN 4 PERFORM BODY 4294967299 TIMES
             WHEN 5 PERFORM DU TIMES
                      ADD 1 TO C
                      IF C = 7 GO TO DONE END-IF
                    END-PERFORM
             WHEN 6 PERFORM BODY B31 TIMES
             WHEN 7 PERFORM BODY U9 TIMES
             WHEN 8 PERFORM BODY U18 TIMES
             WHEN 9 PERFORM BODY P64 TIMES
             WHEN 10 PERFORM BODY NEG TIMES
             WHEN 11 MOVE 0 TO N
                     PERFORM BODY N TIMES
             WHEN 12 PERFORM BODY N TIMES
             WHEN 13 PERFORM N TIMES
                       ADD 1 TO C
                       MOVE 100 TO N
                     END-PERFORM
           END-EVALUATE
           DISPLAY 'C ' C ' NOT LEFT'.
           STOP RUN.
       BODY.
           ADD 1 TO C.
           IF C = 7 GO TO DONE.
           IF CASE-NO = 12 MOVE 100 TO N.
       DONE.
           DISPLAY 'C ' C.
           STOP RUN.
