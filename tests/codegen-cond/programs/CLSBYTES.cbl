       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLSBYTES.
      * Class tests look at the bytes of the item tested: a signed or
      * P-scaled zoned item's own bytes (never one past them), and a
      * reference-modified item's bytes as characters, whatever the
      * sign of its item.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CLASS DIG IS "0" THRU "9".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R    PIC X(4) VALUE "123 ".
       01 TE   REDEFINES R PIC S9(3).
       01 PP   REDEFINES R PIC 9(2)PP.
       01 TS   REDEFINES R PIC S9(3) SIGN TRAILING SEPARATE.
       01 LS   REDEFINES R PIC S9(3) SIGN LEADING SEPARATE.
       01 SCL  REDEFINES R PIC SVPP9(3) SIGN LEADING.
       PROCEDURE DIVISION.
           IF TE DIG DISPLAY "TE DIG Y" ELSE DISPLAY "TE DIG N" END-IF
           IF PP DIG DISPLAY "PP DIG Y" ELSE DISPLAY "PP DIG N" END-IF
           IF SCL DIG DISPLAY "SCL DIG Y" ELSE DISPLAY "SCL DIG N"
           END-IF
           MOVE "12p " TO R
           IF TE NUMERIC DISPLAY "TE NUM Y" ELSE DISPLAY "TE NUM N"
           END-IF
           IF TE (1:3) NUMERIC DISPLAY "TE(1:3) NUM Y"
           ELSE DISPLAY "TE(1:3) NUM N" END-IF
           IF TE (3:1) NUMERIC DISPLAY "TE(3:1) NUM Y"
           ELSE DISPLAY "TE(3:1) NUM N" END-IF
           IF TE (1:2) NUMERIC DISPLAY "TE(1:2) NUM Y"
           ELSE DISPLAY "TE(1:2) NUM N" END-IF
           MOVE "123+" TO R
           IF TS NUMERIC DISPLAY "TS NUM Y" ELSE DISPLAY "TS NUM N"
           END-IF
           IF TS (2:3) NUMERIC DISPLAY "TS(2:3) NUM Y"
           ELSE DISPLAY "TS(2:3) NUM N" END-IF
           IF TS (1:3) NUMERIC DISPLAY "TS(1:3) NUM Y"
           ELSE DISPLAY "TS(1:3) NUM N" END-IF
           MOVE "-12A" TO R
           IF LS (2:2) NUMERIC DISPLAY "LS(2:2) NUM Y"
           ELSE DISPLAY "LS(2:2) NUM N" END-IF
           IF LS (2:2) IS NOT DIG DISPLAY "LS(2:2) NOT DIG Y"
           ELSE DISPLAY "LS(2:2) NOT DIG N" END-IF
           STOP RUN.
