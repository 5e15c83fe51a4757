       IDENTIFICATION DIVISION.
       PROGRAM-ID. IFS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9.
       01 B PIC 9.
       PROCEDURE DIVISION.
           IF A = 1 DISPLAY "A" ELSE NEXT SENTENCE.
           IF A = 2
               IF B = 3 DISPLAY "B" END-IF
               CONTINUE
           END-IF.
           IF A = 4 THEN CONTINUE DISPLAY "C"
           ELSE DISPLAY "D" CONTINUE END-IF.
