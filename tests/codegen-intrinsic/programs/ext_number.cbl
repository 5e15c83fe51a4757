      * ABS, SIGN, PI, E, EXP, EXP10, FRACTION-PART, NUMVAL-F and the
      * TEST-NUMVAL functions (0 for a valid text, else the position of
      * the first character in error, the length plus 1 when the text
      * ends too soon).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTNUM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NEG          PIC S9(3)V99 VALUE -1.25.
       01 PLUS-ITEM          PIC 9(5)     VALUE 12345.
       01 ZERO-ITEM    PIC S9(3)    VALUE ZERO.
       01 FLT          COMP-2       VALUE -2.5.
       01 R            PIC -9(5).9(5).
       01 SR           PIC -9.
       01 P            PIC 9(4).
       01 PI-VALUE     PIC 9V9(30).
       01 TEXT-ITEM    PIC X(12)    VALUE " -1.5E+02 ".
      * Invalid (no sign to the exponent): held in an item, as the
      * literal is refused.
       01 NO-SIGN-E    PIC X(6)     VALUE "1.5E02".
       PROCEDURE DIVISION.
           DISPLAY "ABS NEG    " FUNCTION ABS(NEG).
           DISPLAY "ABS POS    " FUNCTION ABS(PLUS-ITEM).
           DISPLAY "ABS ZERO   " FUNCTION ABS(ZERO-ITEM).
           DISPLAY "ABS LIT    " FUNCTION ABS(-7.125).
           DISPLAY "ABS EXPR   " FUNCTION ABS(NEG * 2 - 1).
           COMPUTE R = FUNCTION ABS(FLT).
           DISPLAY "ABS FLOAT  " R.
           MOVE FUNCTION SIGN(NEG) TO SR.
           DISPLAY "SIGN NEG   " SR.
           MOVE FUNCTION SIGN(PLUS-ITEM) TO SR.
           DISPLAY "SIGN POS   " SR.
           MOVE FUNCTION SIGN(ZERO-ITEM) TO SR.
           DISPLAY "SIGN ZERO  " SR.
           DISPLAY "SIGN TEXT  " FUNCTION SIGN(-0.001).
           COMPUTE R = FUNCTION SIGN(FLT) * 10
               + FUNCTION SIGN(PLUS-ITEM).
           DISPLAY "SIGN ARITH " R.
           DISPLAY "PI         " FUNCTION PI.
           DISPLAY "E          " FUNCTION E.
           MOVE FUNCTION PI TO PI-VALUE.
           DISPLAY "PI MOVED   " PI-VALUE.
           COMPUTE R = FUNCTION PI * 2.
           DISPLAY "2 PI       " R.
           COMPUTE R = FUNCTION EXP(1).
           DISPLAY "EXP 1      " R.
           COMPUTE R = FUNCTION EXP(0).
           DISPLAY "EXP 0      " R.
           COMPUTE R = FUNCTION EXP10(3).
           DISPLAY "EXP10 3    " R.
           COMPUTE R = FUNCTION EXP10(-2).
           DISPLAY "EXP10 -2   " R.
           DISPLAY "FRAC NEG   " FUNCTION FRACTION-PART(NEG).
           DISPLAY "FRAC POS   " FUNCTION FRACTION-PART(3.75).
           DISPLAY "FRAC INT   " FUNCTION FRACTION-PART(PLUS-ITEM).
           COMPUTE R = FUNCTION FRACTION-PART(FLT).
           DISPLAY "FRAC FLOAT " R.
           COMPUTE R = FUNCTION NUMVAL-F(TEXT-ITEM).
           DISPLAY "NUMVAL-F   " R.
           COMPUTE R = FUNCTION NUMVAL-F("12.5E-1").
           DISPLAY "NUMVAL-F 2 " R.
           COMPUTE R = FUNCTION NUMVAL-F("  +.5  ").
           DISPLAY "NUMVAL-F 3 " R.
           COMPUTE R = FUNCTION NUMVAL-F(NO-SIGN-E).
           DISPLAY "NUMVAL-F X " R.
           MOVE FUNCTION TEST-NUMVAL(" 1.5 ") TO P.
           DISPLAY "TN VALID   " P.
           MOVE FUNCTION TEST-NUMVAL(" 1.5-") TO P.
           DISPLAY "TN TRAIL - " P.
           MOVE FUNCTION TEST-NUMVAL("1.5 cr") TO P.
           DISPLAY "TN CR      " P.
           MOVE FUNCTION TEST-NUMVAL("-.5") TO P.
           DISPLAY "TN POINT   " P.
           MOVE FUNCTION TEST-NUMVAL("+1.5-") TO P.
           DISPLAY "TN 2 SIGNS " P.
           MOVE FUNCTION TEST-NUMVAL("1 5") TO P.
           DISPLAY "TN SPACE   " P.
           MOVE FUNCTION TEST-NUMVAL("1.2.3") TO P.
           DISPLAY "TN 2 POINT " P.
           MOVE FUNCTION TEST-NUMVAL("+") TO P.
           DISPLAY "TN SHORT   " P.
           MOVE FUNCTION TEST-NUMVAL("   ") TO P.
           DISPLAY "TN SPACES  " P.
           MOVE FUNCTION TEST-NUMVAL("12A") TO P.
           DISPLAY "TN LETTER  " P.
           MOVE FUNCTION TEST-NUMVAL-C("$1,234.50") TO P.
           DISPLAY "TNC VALID  " P.
           MOVE FUNCTION TEST-NUMVAL-C(" - $ 7.00") TO P.
           DISPLAY "TNC SIGN   " P.
           MOVE FUNCTION TEST-NUMVAL-C("EUR12.00DB" "EUR") TO P.
           DISPLAY "TNC CURR   " P.
           MOVE FUNCTION TEST-NUMVAL-C("#12" "$") TO P.
           DISPLAY "TNC BAD CS " P.
           MOVE FUNCTION TEST-NUMVAL-C("1.2,3") TO P.
           DISPLAY "TNC COMMA  " P.
           MOVE FUNCTION TEST-NUMVAL-F("1.5E+02") TO P.
           DISPLAY "TNF VALID  " P.
           MOVE FUNCTION TEST-NUMVAL-F("-1.5 E - 2") TO P.
           DISPLAY "TNF SPACES " P.
           MOVE FUNCTION TEST-NUMVAL-F("1.5E02") TO P.
           DISPLAY "TNF NOSIGN " P.
           MOVE FUNCTION TEST-NUMVAL-F("1.5E") TO P.
           DISPLAY "TNF SHORT  " P.
           MOVE FUNCTION TEST-NUMVAL-F("1.5-") TO P.
           DISPLAY "TNF TRAIL  " P.
           STOP RUN.
