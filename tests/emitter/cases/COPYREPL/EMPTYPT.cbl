       IDENTIFICATION DIVISION.
       PROGRAM-ID. EMPTYPT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY WS.
       PROCEDURE DIVISION.
           COPY RCB REPLACING ==,== BY =="R1"==.
           REPLACE ==
      * a comment line is no text word
                  == BY =="R2"==.
           REPLACE ==  ;  == BY =="R3"==.
           DISPLAY "K1:" GOLF
           STOP RUN.
