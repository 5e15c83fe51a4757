       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPCALL.
      * One display call per operand; every operand but the last keeps
      * the line open, and NO ADVANCING keeps it open after the last.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "A" "B" "C".
           DISPLAY "D" WITH NO ADVANCING.
           STOP RUN.
