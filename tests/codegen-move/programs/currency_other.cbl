      * A currency symbol other than the dollar sign, fixed and floating,
      * with the decimal point a comma.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CURSYM.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CURRENCY SIGN IS "W"
           DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  FIXED-ED       PIC W9(4),99.
       01  FLOAT-ED       PIC WWWW9,99.
       77  ALLW-ED PICTURE IS WWWWW.
       01  NUM            PIC 9(4)V99 VALUE 12,34.
       77  INT PICTURE IS 9999 VALUE IS 12.
       01  TEXT-ITEM      PIC X(9).
       PROCEDURE DIVISION.
           MOVE NUM TO FIXED-ED
           MOVE NUM TO FLOAT-ED
           MOVE INT TO ALLW-ED
           DISPLAY "[" FIXED-ED "] [" FLOAT-ED "] [" ALLW-ED "]"
           MOVE FLOAT-ED TO TEXT-ITEM
           DISPLAY "[" TEXT-ITEM "]"
           IF ALLW-ED = "  W12" DISPLAY "EQUAL" ELSE DISPLAY "UNEQUAL".
           STOP RUN.
