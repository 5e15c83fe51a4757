      * The text and number functions in conditions, EVALUATE, STRING,
      * group moves and arithmetic.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTCTX.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X     PIC X(10) VALUE "  AB  ".
       01 Y     PIC X(20).
       01 N     PIC S9(3)V9 VALUE -2.5.
       01 G.
          05 G1 PIC X(3).
          05 G2 PIC X(3).
       01 P     PIC 99 VALUE 1.
       01 E     PIC -999.9.
       PROCEDURE DIVISION.
           IF FUNCTION TRIM(X) = "AB"
               DISPLAY "EQ OK"
           END-IF.
           IF FUNCTION ABS(N) > 2
               DISPLAY "GT OK"
           END-IF.
           IF FUNCTION SIGN(N) = -1
               DISPLAY "SIGN OK"
           END-IF.
           EVALUATE FUNCTION TRIM(X LEADING)
             WHEN "AB" DISPLAY "EVAL PADDED"
             WHEN OTHER DISPLAY "EVAL WRONG"
           END-EVALUATE.
           STRING FUNCTION TRIM(X) DELIMITED BY SIZE
                  "-" DELIMITED BY SIZE
                  FUNCTION TRIM(X) DELIMITED BY SIZE
                  INTO Y WITH POINTER P.
           DISPLAY "[" Y "] " P.
           MOVE FUNCTION CONCATENATE("ABC" "DEF") TO G.
           DISPLAY G2.
           COMPUTE N = FUNCTION ABS(N) + FUNCTION PI.
           MOVE N TO E.
           DISPLAY E.
           COMPUTE N = FUNCTION SIGN(N) * FUNCTION FRACTION-PART(N).
           MOVE N TO E.
           DISPLAY E.
           MOVE FUNCTION TEST-NUMVAL(X) TO P.
           DISPLAY P.
           DISPLAY FUNCTION UPPER-CASE(FUNCTION SUBSTITUTE(X "A" "z")).
           DISPLAY FUNCTION REVERSE(FUNCTION TRIM(X)).
           MOVE FUNCTION NUMVAL(FUNCTION TRIM(" 12 ")) TO P.
           DISPLAY P.
           STOP RUN.
