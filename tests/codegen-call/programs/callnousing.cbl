       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLNOUSING.
      * A CALL gives the called program storage only for the arguments
      * it passes: a USING item past them has none (its address is
      * NULL), through the program's own entry and through an ENTRY
      * point alike, and a store into it ends the run.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W1 PIC X(4) VALUE "AAAA".
       01 W2 PIC X(4) VALUE "BBBB".
       PROCEDURE DIVISION.
           CALL "NOARGS" USING W1 W2
           CALL "NOARGS" USING W1
           CALL "NOARGS"
           CALL "NOARGS" USING W1 W2
           CALL "NOARGSE" USING W2
           CALL "NOARGSE"
           DISPLAY "W1 " W1 " W2 " W2
           CALL "MOVEIT"
           DISPLAY "AFTER MOVEIT"
           STOP RUN.
