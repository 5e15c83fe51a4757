       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDVALUE.
      * Each edited item starts with the text a MOVE of its VALUE gives:
      * its twin gets that MOVE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 V1 PIC +9 BLANK WHEN ZERO VALUE 0.
       01 M1 PIC +9 BLANK WHEN ZERO.
       01 V2 PIC *B*99 VALUE 43.
       01 M2 PIC *B*99.
       01 V3 PIC +B++9999.99 VALUE -98.
       01 M3 PIC +B++9999.99.
       01 V4 PIC +B+9 VALUE 60.
       01 M4 PIC +B+9.
       01 V5 PIC $$,$$9.99CR VALUE -1234.5.
       01 M5 PIC $$,$$9.99CR.
       01 V6 PIC ZZZZ VALUE ZERO.
       01 M6 PIC ZZZZ.
       01 V7 PIC ZZ9.99 VALUE 1.239.
       01 M7 PIC ZZ9.99.
       01 V8 PIC -,--9 VALUE -123.
       01 M8 PIC -,--9.
       01 V9 PIC $B$$9 VALUE 999.
       01 M9 PIC $B$$9.
       01 VA PIC ++B++.++ VALUE 12.5.
       01 MA PIC ++B++.++.
       01 VB PIC ***.** VALUE ZERO.
       01 MB PIC ***.**.
       01 VC PIC 99/99B0 VALUE 1234.
       01 MC PIC 99/99B0.
       01 N  PIC S9(5)V99 SIGN LEADING SEPARATE.
       01 NX REDEFINES N PIC X(8).
       PROCEDURE DIVISION.
           MOVE 0 TO M1 MOVE 43 TO M2 MOVE -98 TO M3 MOVE 60 TO M4
           MOVE -1234.5 TO M5 MOVE ZERO TO M6 MOVE 1.239 TO M7
           MOVE -123 TO M8 MOVE 999 TO M9 MOVE 12.5 TO MA
           MOVE ZERO TO MB MOVE 1234 TO MC
           DISPLAY '[' V1 '] [' M1 ']'
           DISPLAY '[' V2 '] [' M2 ']'
           DISPLAY '[' V3 '] [' M3 ']'
           DISPLAY '[' V4 '] [' M4 ']'
           DISPLAY '[' V5 '] [' M5 ']'
           DISPLAY '[' V6 '] [' M6 ']'
           DISPLAY '[' V7 '] [' M7 ']'
           DISPLAY '[' V8 '] [' M8 ']'
           DISPLAY '[' V9 '] [' M9 ']'
           DISPLAY '[' VA '] [' MA ']'
           DISPLAY '[' VB '] [' MB ']'
           DISPLAY '[' VC '] [' MC ']'
      * De-editing takes every digit position of a split floating string.
           MOVE V4 TO N DISPLAY NX
           MOVE VA TO N DISPLAY NX
           MOVE V9 TO N DISPLAY NX
      * INITIALIZE gives the zero a MOVE of ZERO gives.
           INITIALIZE V2 V3 V5 V9 VA VB
           DISPLAY '[' V2 '] [' V3 '] [' V5 '] [' V9 '] [' VA '] ['
               VB ']'
           STOP RUN.
