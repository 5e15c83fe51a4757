       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITEZ.
      * INITIALIZE gives an edited item zero as MOVE ZERO does: BLANK
      * WHEN ZERO blanks it, and where every digit position is '*' the
      * item is asterisks but at the decimal point.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 E1 PIC -$$$9.9 BLANK WHEN ZERO.
          05 E2 PIC +***.**.
          05 E3 PIC **,**9CR.
          05 E4 PIC ZZ9.99 BLANK WHEN ZERO.
          05 E5 PIC ***CR.
       PROCEDURE DIVISION.
           MOVE ALL "X" TO G.
           INITIALIZE G.
           DISPLAY "1:[" E1 "][" E2 "][" E3 "][" E4 "][" E5 "]".
           MOVE ALL "X" TO G.
           MOVE ZERO TO E1 E2 E3 E4 E5.
           DISPLAY "2:[" E1 "][" E2 "][" E3 "][" E4 "][" E5 "]".
           STOP RUN.
