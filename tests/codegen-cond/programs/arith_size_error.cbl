       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIZEERR.
      * ON SIZE ERROR and NOT ON SIZE ERROR: one branch after all the
      * receivers, a receiver that does not fit keeps its value, a zero
      * divisor goes to ON SIZE ERROR.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  R1           PIC 9(3) VALUE 1.
       01  R2           PIC 9(2) VALUE 2.
       01  R3           PIC 9(3) VALUE 3.
       01  P            PIC S9(3) COMP-3 VALUE 4.
       01  ZERO-V       PIC 9 VALUE 0.
       01  E1           PIC -(4)9.
       01  E2           PIC -(4)9.
       01  E3           PIC -(4)9.
       PROCEDURE DIVISION.
           ADD 150 TO R1 R2 R3
               ON SIZE ERROR DISPLAY "ADD SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "ADD NO ERROR"
           END-ADD.
           PERFORM SHOW.
           ADD 1 TO R1 R2 R3
               ON SIZE ERROR DISPLAY "ADD2 SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "ADD2 NO ERROR"
           END-ADD.
           PERFORM SHOW.
           ADD 1 TO R1 ON SIZE ERROR DISPLAY "NOT SHOWN" END-ADD.
           SUBTRACT 500 FROM R1 GIVING R3
               NOT ON SIZE ERROR DISPLAY "SUB NO ERROR"
           END-SUBTRACT.
           PERFORM SHOW.
           MULTIPLY 10 BY R2 ON SIZE ERROR DISPLAY "MUL SIZE ERROR".
           PERFORM SHOW.
           COMPUTE P = 999 + 1 ON SIZE ERROR DISPLAY "COMPUTE SIZE".
           MOVE P TO E1.
           DISPLAY "P " E1.
           DIVIDE ZERO-V INTO R1
               ON SIZE ERROR DISPLAY "DIVIDE BY ZERO"
               NOT ON SIZE ERROR DISPLAY "DIVIDED"
           END-DIVIDE.
           DIVIDE R1 BY ZERO-V GIVING R3 ON SIZE ERROR
               DISPLAY "GIVING BY ZERO".
           PERFORM SHOW.
           COMPUTE R3 = 10 / 4 ON SIZE ERROR DISPLAY "NO"
               NOT ON SIZE ERROR DISPLAY "COMPUTE OK".
           PERFORM SHOW.
           STOP RUN.
       SHOW.
           MOVE R1 TO E1.
           MOVE R2 TO E2.
           MOVE R3 TO E3.
           DISPLAY E1 " " E2 " " E3.
