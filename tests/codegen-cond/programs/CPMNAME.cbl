      * A program compiled with a code-page map that the code-page map
      * service cannot load when the program starts (a build that knew
      * the name, a service that has lost it) ends at once with a
      * run-time error naming the map and status 255, never an abort.
      * CPMNAME.c stands in for a service that loads no map.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CPMNAME.
       PROCEDURE DIVISION.
           DISPLAY "NOT REACHED".
           STOP RUN.
