       IDENTIFICATION DIVISION.
       PROGRAM-ID. COPYTHEN.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY WS.
      * REPLACE matches the text COPY REPLACING leaves, over a line end
       PROCEDURE DIVISION.
           REPLACE =="R9" "L1"== BY =="R3"==.
           COPY RLINECB REPLACING ==GOLF== BY =="R9"==.
           STOP RUN.
