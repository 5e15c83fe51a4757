       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONDALL.
      * Comparisons with ALL and a literal of several characters repeat
      * the whole literal over the other operand's length, in relations
      * and in condition-names.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D6 PIC A(10) VALUE "BABABABABA".
       01 X6 PIC X(10) VALUE "BABABABABA".
       01 D33 PIC X(4) VALUE "BACB".
          88 DD VALUE ALL "BAC".
       PROCEDURE DIVISION.
           IF D6 = ALL "BA" DISPLAY "1 OK" ELSE DISPLAY "1 BAD".
           IF X6 = ALL "BA" DISPLAY "2 OK" ELSE DISPLAY "2 BAD".
           IF ALL "BA" > D6 DISPLAY "3 BAD" ELSE DISPLAY "3 OK".
           IF DD DISPLAY "4 OK" ELSE DISPLAY "4 BAD".
           IF D33 = ALL "BAC" DISPLAY "5 OK" ELSE DISPLAY "5 BAD".
           STOP RUN.
