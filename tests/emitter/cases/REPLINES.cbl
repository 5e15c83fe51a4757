       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPLINES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 RL-A PIC X(5) VALUE 'AAAAA'.
       01 RL-B PIC X(5) VALUE 'BBBBB'.
       PROCEDURE DIVISION.
      * comment 1 before the first REPLACE
           REPLACE ==SHOW== BY
                   ==DISPLAY==.
      * comment 2 after a REPLACE over two lines
           SHOW 'ONE ' RL-A.
           REPLACE ==PUT
                     IT== BY ==DISPLAY==
                   ==RL-A== BY
                   ==RL-B==.
      * comment 3 after a REPLACE over four lines
           PUT IT 'TWO ' RL-A.
      * comment 4 before REPLACE OFF
           REPLACE
               OFF.
      * comment 5 after REPLACE OFF
           DISPLAY 'THREE ' RL-A.
           STOP RUN.
