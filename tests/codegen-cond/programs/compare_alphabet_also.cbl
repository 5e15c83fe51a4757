       IDENTIFICATION DIVISION.
       PROGRAM-ID. CMPALSO.
      * Characters named together with ALSO in an alphabet compare
      * equal under the program collating sequence.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       OBJECT-COMPUTER. X PROGRAM COLLATING SEQUENCE IS SEQ.
       SPECIAL-NAMES.
           ALPHABET SEQ IS "A" ALSO "B" ALSO "C", "D", "E" ALSO "F".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X1       PIC X VALUE "A".
       01 X2       PIC X VALUE "C".
       01 X3       PIC X VALUE "D".
       01 X4       PIC X VALUE "E".
       01 X5       PIC X VALUE "F".
       01 X6       PIC X VALUE "B".
       01 W1       PIC X(3) VALUE "AEB".
       01 W2       PIC X(3) VALUE "BFA".
       PROCEDURE DIVISION.
           IF X1 = X2 DISPLAY "A = C" ELSE DISPLAY "A NOT = C" END-IF
           IF X2 < X3 DISPLAY "C < D" ELSE DISPLAY "C NOT < D" END-IF
           IF X5 = X4 DISPLAY "F = E" ELSE DISPLAY "F NOT = E" END-IF
           IF X5 > X3 DISPLAY "F > D" ELSE DISPLAY "F NOT > D" END-IF
           IF W1 = W2 DISPLAY "AEB = BFA" ELSE DISPLAY "AEB NOT = BFA"
           END-IF
           IF X6 = X1 DISPLAY "B = A" ELSE DISPLAY "B NOT = A" END-IF
           IF X1 < X6 DISPLAY "A < B" ELSE DISPLAY "A NOT < B" END-IF
           IF X6 > X1 DISPLAY "B > A" ELSE DISPLAY "B NOT > A" END-IF
           IF W1 < W2 DISPLAY "AEB < BFA" ELSE DISPLAY "AEB NOT < BFA"
           END-IF
           STOP RUN.
