       IDENTIFICATION DIVISION.
       PROGRAM-ID. CHARNUM.
      * ORD and CHAR through the native collating sequence, NUMVAL of
      * text and of a numeric-edited item, NUMVAL-C with and without a
      * currency string.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X        PIC X(5) VALUE "AbC".
       01 ED       PIC -ZZ9.99 VALUE -12.5.
       01 ED2      PIC $$,$$9.99CR VALUE -1234.5.
       01 T        PIC X(10) VALUE "  +17.25  ".
       01 N        PIC -9(5).99.
       01 O        PIC 999.
       01 C        PIC X.
       PROCEDURE DIVISION.
           COMPUTE O = FUNCTION ORD("A")
           DISPLAY "ORD A " O
           COMPUTE O = FUNCTION ORD(X)
           DISPLAY "ORD ITEM " O
           COMPUTE O = FUNCTION ORD(LOW-VALUE)
           DISPLAY "ORD LOW " O
           MOVE FUNCTION CHAR(66) TO C
           DISPLAY "CHAR 66 [" C "]"
           DISPLAY "CHAR ORD [" FUNCTION CHAR(FUNCTION ORD("z")) "]"
           COMPUTE N = FUNCTION NUMVAL(" -3.25 ")
           DISPLAY "NUMVAL LIT " N
           COMPUTE N = FUNCTION NUMVAL(T)
           DISPLAY "NUMVAL ITEM " N
           COMPUTE N = FUNCTION NUMVAL(ED)
           DISPLAY "NUMVAL EDITED " N
           COMPUTE N = FUNCTION NUMVAL("4.5CR")
           DISPLAY "NUMVAL CR " N
           COMPUTE N = FUNCTION NUMVAL-C("$1,234.56")
           DISPLAY "NUMVAL-C " N
           COMPUTE N = FUNCTION NUMVAL-C(ED2)
           DISPLAY "NUMVAL-C EDITED " N
           COMPUTE N = FUNCTION NUMVAL-C("#12.50DB", "#")
           DISPLAY "NUMVAL-C CURRENCY " N
           STOP RUN.
