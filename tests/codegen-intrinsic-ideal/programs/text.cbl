      * The IDEAL text functions on literals and items, as sending items
      * of MOVE, DISPLAY and STRING, in conditions and with a reference
      * modifier applied to the whole result.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLTEXT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 S    PIC X(12) VALUE "**HELLO***".
       01 SP   PIC X(10) VALUE "  PADDED".
       01 R    PIC X(16).
       01 N    PIC 9(9).
       01 V    PIC X(4) VALUE "NONE".
       01 H    PIC X(6) VALUE "414243".
       01 L    PIC 9(2) VALUE 7.
       01 N4   PIC 9(4) VALUE 1234.
       01 OUT  PIC X(20).
       PROCEDURE DIVISION.
           MOVE FUNCTION IDEAL-TRIM(S, "*", 1) TO R.
           DISPLAY "TRIM LEADING   [" R "]".
           MOVE FUNCTION IDEAL-TRIM("**AB**", "*", 2) TO R.
           DISPLAY "TRIM TRAILING  [" R "]".
           DISPLAY "TRIM IN DISPLAY[" FUNCTION IDEAL-TRIM(SP, " ", 1)
               "]".
           MOVE SPACES TO OUT.
           STRING FUNCTION IDEAL-TRIM(SP, " ", 1) DELIMITED BY SIZE
                  "|" DELIMITED BY SIZE INTO OUT.
           DISPLAY "TRIM IN STRING [" OUT "]".
           COMPUTE N = FUNCTION IDEAL-INDEX("ABCABC", "CA").
           DISPLAY "INDEX          " N.
           COMPUTE N = FUNCTION IDEAL-INDEX(S, "XY").
           DISPLAY "INDEX MISSING  " N.
           IF FUNCTION IDEAL-INDEX(SP, "DD") = 5
               DISPLAY "INDEX IN IF".
           COMPUTE N = FUNCTION IDEAL-VERIFY("AB12", "NONE", "110").
           DISPLAY "VERIFY NONE    " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY("AB-1", "NONE", "110").
           DISPLAY "VERIFY BAD     " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY("AB-1", "-", "110").
           DISPLAY "VERIFY EXTRA   " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY("ab c", "NONE", "001").
           DISPLAY "VERIFY LOWER   " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY("ENON", V, "000").
           DISPLAY "VERIFY ITEM    " N.
           COMPUTE N = FUNCTION IDEAL-NUMERIC(" 12.5 ").
           DISPLAY "NUMERIC        " N.
           COMPUTE N = FUNCTION IDEAL-NUMERIC("12A").
           DISPLAY "NOT NUMERIC    " N.
           MOVE FUNCTION IDEAL-TRANSLATE("A-B-C", "-B", "+b") TO R.
           DISPLAY "TRANSLATE      [" R "]".
           MOVE FUNCTION IDEAL-PAD("AB", 6, 0, "*") TO R.
           DISPLAY "PAD RIGHT      [" R "]".
           MOVE FUNCTION IDEAL-PAD("AB", L, 1, "*") TO R.
           DISPLAY "PAD BOTH       [" R "]".
           MOVE FUNCTION IDEAL-PAD("AB", 6, 2, "*") TO R.
           DISPLAY "PAD LEFT       [" R "]".
           MOVE FUNCTION IDEAL-PAD("ABCDEFGH", 6, 0, "*") TO R.
           DISPLAY "PAD SHORTER    [" R "]".
           MOVE FUNCTION IDEAL-CHARTOHEX("AB ") TO R.
           DISPLAY "CHARTOHEX      [" R "]".
           MOVE FUNCTION IDEAL-HEXTOCHAR(H) TO R.
           DISPLAY "HEXTOCHAR      [" R "]".
           MOVE FUNCTION IDEAL-SUBSTR("ABCDEFG", 3, 2) TO R.
           DISPLAY "SUBSTR         [" R "]".
           MOVE FUNCTION IDEAL-SUBSTR("ABCDEFG", 3) TO R.
           DISPLAY "SUBSTR REST    [" R "]".
           MOVE FUNCTION IDEAL-SUBSTR("ABCDEFG", 2, 5)(2:3) TO R.
           DISPLAY "SUBSTR (2:3)   [" R "]".
           MOVE FUNCTION IDEAL-SUBSTR(N4, 2, 2) TO R.
           DISPLAY "SUBSTR NUMBER  [" R "]".
           STOP RUN.
