       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIZERCV.
      * Statements with several receivers and ON SIZE ERROR: the phrase
      * runs when any receiver overflows (first, middle or last), the
      * others still take the result, and NOT ON SIZE ERROR runs when
      * none does. DIVIDE by zero takes the phrase and stores nothing.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A               PIC S9(5)V99 VALUE 1234.5.
       01  B               PIC S9(3)V9 VALUE 7.
       01  Z               PIC S9(3)V9 VALUE 0.
       01  W1              PIC S9(5)V99 VALUE 0.
       01  W2              PIC S9(5)V99 VALUE 0.
       01  N1              PIC 9(2) VALUE 0.
       01  N2              PIC S9(3)V9 VALUE 0.
       01  N3              PIC 9(4) COMP-3 VALUE 0.
       01  P1              PIC 99 VALUE 0.
       01  P2              PIC 999 VALUE 0.
       01  P3              PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           DIVIDE A BY B GIVING W1 N1 N2 ROUNDED W2 ROUNDED
               ON SIZE ERROR DISPLAY 'DIV SIZE'
               NOT ON SIZE ERROR DISPLAY 'DIV OK'
           END-DIVIDE
           DISPLAY W1 ' ' N1 ' ' N2 ' ' W2
           DIVIDE A BY B GIVING W1 N2 ROUNDED N3
               ON SIZE ERROR DISPLAY 'DIV SIZE'
               NOT ON SIZE ERROR DISPLAY 'DIV OK'
           END-DIVIDE
           DISPLAY W1 ' ' N2 ' ' N3
           MOVE 0 TO W1 N2
           DIVIDE A BY Z GIVING W1 N2
               ON SIZE ERROR DISPLAY 'DIV ZERO'
           END-DIVIDE
           DISPLAY W1 ' ' N2
           MOVE 5 TO P1 P2 P3
           ADD 4 TO P1 P2 P3
               ON SIZE ERROR DISPLAY 'ADD SIZE'
               NOT ON SIZE ERROR DISPLAY 'ADD OK'
           END-ADD
           DISPLAY P1 ' ' P2 ' ' P3
           ADD 1 TO P1 P2 P3
               ON SIZE ERROR DISPLAY 'ADD SIZE'
               NOT ON SIZE ERROR DISPLAY 'ADD OK'
           END-ADD
           DISPLAY P1 ' ' P2 ' ' P3
           COMPUTE P3 P1 P2 = A / 100
               ON SIZE ERROR DISPLAY 'COMPUTE SIZE'
           END-COMPUTE
           DISPLAY P1 ' ' P2 ' ' P3
           MULTIPLY 10 BY P2 P3 P1
               ON SIZE ERROR DISPLAY 'MULTIPLY SIZE'
               NOT ON SIZE ERROR DISPLAY 'MULTIPLY OK'
           END-MULTIPLY
           DISPLAY P1 ' ' P2 ' ' P3
           STOP RUN.
