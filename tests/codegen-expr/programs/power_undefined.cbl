       IDENTIFICATION DIVISION.
       PROGRAM-ID. POWUNDEF.
      * Exponentiations without a value leave their receivers as they
      * were, with and without the size-error phrases; NOT ON SIZE ERROR
      * runs only for defined powers that fit.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 Z   PIC 9 VALUE 0.
       01 NEG PIC S9(4) VALUE -8.
       01 RN  PIC S9(6) VALUE 5.
       01 RE  PIC -9(6).
       PROCEDURE DIVISION.
           COMPUTE RN = Z ** Z
           MOVE RN TO RE DISPLAY 'A ' RE
           COMPUTE RN = NEG ** 0.5
           MOVE RN TO RE DISPLAY 'B ' RE
           COMPUTE RN = Z ** -1 NOT ON SIZE ERROR DISPLAY 'C NOT'
           END-COMPUTE
           MOVE RN TO RE DISPLAY 'C ' RE
           COMPUTE RN = 2 ** 3 ON SIZE ERROR DISPLAY 'D SIZE'
             NOT ON SIZE ERROR DISPLAY 'D NOT' END-COMPUTE
           MOVE RN TO RE DISPLAY 'D ' RE
           COMPUTE RN = 10 ** 7 ON SIZE ERROR DISPLAY 'E SIZE'
             NOT ON SIZE ERROR DISPLAY 'E NOT' END-COMPUTE
           MOVE RN TO RE DISPLAY 'E ' RE
           COMPUTE RN = NEG ** 2 MOVE RN TO RE DISPLAY 'F ' RE
           COMPUTE RN = Z ** 2 ON SIZE ERROR DISPLAY 'G SIZE'
             NOT ON SIZE ERROR DISPLAY 'G NOT' END-COMPUTE
           MOVE RN TO RE DISPLAY 'G ' RE
           COMPUTE RN = 4 ** 0.5 MOVE RN TO RE DISPLAY 'H ' RE
           COMPUTE RN = NEG ** -1 MOVE RN TO RE DISPLAY 'I ' RE
      * outside COMPUTE there is no size error to take
           IF Z ** Z = 0 OR 1 = 1 DISPLAY 'J IF' END-IF
           STOP RUN.
