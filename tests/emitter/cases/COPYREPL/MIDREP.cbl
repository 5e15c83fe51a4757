       IDENTIFICATION DIVISION.
       PROGRAM-ID. MIDREP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY WS.
       PROCEDURE DIVISION.
           REPLACE ==GOLF== BY =="R1"==.
           DISPLAY "K1:" GOLF
           REPLACE ==GOLF== BY =="R2"==. DISPLAY "K2:" GOLF
           REPLACE OFF. DISPLAY "K3:" GOLF
           REPLACE ==ALPHA== BY =="R5"== ==GOLF== BY =="R6"==.
           DISPLAY "K5:" ALPHA GOLF.
           COPY RGCB. DISPLAY "K6:" golf.
           STOP RUN.
