      * Called from C: counts its calls in storage that CANCEL restores
      * to the image saved at its first call, in any later run unit.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBW.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9(4) VALUE 0.
       01 TXT PIC X(4).
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           IF CNT = 1
               MOVE 'ONE' TO TXT
           END-IF
           DISPLAY 'SUBW ' CNT ' ' TXT
           GOBACK.
