      * A subprogram whose PROGRAM-ID is the main program's (MAIN of
      * multi/): linked with it, a CALL "MAIN" would reach this program
      * in the main program's place, so the driver refuses the pair.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MAIN.
       PROCEDURE DIVISION.
           DISPLAY "MAINTWIN"
           GOBACK.
