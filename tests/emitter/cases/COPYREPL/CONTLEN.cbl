       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTLEN.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY WS.
      * replacements that lengthen the text before a continued literal
      * and the continued literal itself
       PROCEDURE DIVISION.
           REPLACE =="L1"== BY =="Lx9"==.
           DISPLAY "K1:"                                              "L
      -    "1" "L2"
           REPLACE OFF.
           COPY CONTLCB REPLACING "L1" BY BRAVO.
           STOP RUN.
