       IDENTIFICATION DIVISION.
       PROGRAM-ID. DIVREM.
      * DIVIDE ... REMAINDER takes the remainder from the quotient
      * truncated to the receiver's scale, also when the quotient is
      * ROUNDED; a zero divisor with NOT ON SIZE ERROR alone skips that
      * phrase, leaves the receivers alone and the run goes on.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DIVIDEND  PIC 9V9(17) VALUE 3.14159265358979323.
       01 DIVISOR   PIC 99V9 VALUE 10.0.
       01 QUOT      PIC 9V9(5).
       01 REM       PIC V9(17).
       01 REM-ED    PIC .9999/99999,99999,99.
       01 ZERO-V    PIC 9 VALUE 0.
       01 ANS       PIC 99 VALUE 7.
       01 REM2      PIC 99 VALUE 8.
       PROCEDURE DIVISION.
           DIVIDE DIVISOR INTO DIVIDEND GIVING QUOT REMAINDER REM.
           DISPLAY QUOT " " REM.
           DIVIDE DIVISOR INTO DIVIDEND GIVING QUOT ROUNDED
               REMAINDER REM.
           DISPLAY QUOT " " REM.
           DIVIDE DIVIDEND BY DIVISOR GIVING QUOT ROUNDED
               REMAINDER REM-ED.
           DISPLAY QUOT " " REM-ED.
           DIVIDE 100 BY ZERO-V GIVING ANS REMAINDER REM2
               NOT ON SIZE ERROR DISPLAY "NOT SHOWN"
           END-DIVIDE.
           DIVIDE ZERO-V INTO ANS
               NOT ON SIZE ERROR DISPLAY "NOT SHOWN"
           END-DIVIDE.
           DISPLAY ANS " " REM2.
           STOP RUN.
