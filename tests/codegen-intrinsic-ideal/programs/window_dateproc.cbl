      * --dateproc sets the year window to 1900.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. WINDP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N    PIC 9(4).
       PROCEDURE DIVISION.
           COMPUTE N = FUNCTION YEARWINDOW.
           DISPLAY "YEARWINDOW " N.
           COMPUTE N = FUNCTION UNDATE(N).
           DISPLAY "UNDATE     " N.
           STOP RUN.
