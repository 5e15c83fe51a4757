       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPFULL.
      * Run with its standard output on a full device: the text of STOP
      * literal cannot be shown, so the run ends with status 255, as a
      * DISPLAY does, before it waits for its line.
       PROCEDURE DIVISION.
           STOP 'PRESS ENTER'
           DISPLAY 'GONE ON' UPON CONSOLE
           STOP RUN.
