      * Two function results of numbers and of alphanumeric texts
      * compare by their values: integers, decimal numbers and doubles
      * of different scales in IF, texts in SEARCH WHEN, PERFORM UNTIL
      * and EVALUATE with THRU.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FNPAIRS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 K PIC 9(2).
       01 T1.
          05 TE PIC X(3) OCCURS 3 INDEXED BY IX.
       PROCEDURE DIVISION.
           IF FUNCTION NUMVAL("2.50") > FUNCTION INTEGER(2.5)
              DISPLAY "1 T" ELSE DISPLAY "1 F" END-IF
           IF FUNCTION MOD(7 3) = FUNCTION REM(7 3)
              DISPLAY "2 T" ELSE DISPLAY "2 F" END-IF
           IF FUNCTION LENGTH("ab") < FUNCTION NUMVAL("2.1")
              DISPLAY "3 T" ELSE DISPLAY "3 F" END-IF
           IF FUNCTION ABS(-2.5) = FUNCTION NUMVAL("2.5")
              DISPLAY "4 T" ELSE DISPLAY "4 F" END-IF
           IF FUNCTION SQRT(16) = FUNCTION INTEGER(4.2)
              DISPLAY "5 T" ELSE DISPLAY "5 F" END-IF
           IF FUNCTION MAX(1.25 0.5) = FUNCTION MEAN(1 1.5)
              DISPLAY "6 T" ELSE DISPLAY "6 F" END-IF
           IF FUNCTION FACTORIAL(3) >= FUNCTION ORD-MAX(1 2 3 9 1 1)
              DISPLAY "7 T" ELSE DISPLAY "7 F" END-IF
           IF FUNCTION INTEGER-PART(-3.7) < FUNCTION INTEGER(-3.7)
              DISPLAY "8 T" ELSE DISPLAY "8 F" END-IF
           MOVE "abc" TO TE(1) MOVE "ABD" TO TE(2) MOVE "xyz" TO TE(3)
           SET IX TO 1
           SEARCH TE AT END DISPLAY "SW END"
             WHEN FUNCTION UPPER-CASE(TE(IX)) = FUNCTION REVERSE("DBA")
               SET K TO IX
               DISPLAY "SW " K
           END-SEARCH
           SET IX TO 1
           SEARCH TE AT END DISPLAY "SN END"
             WHEN FUNCTION LENGTH(TE(IX)) = FUNCTION NUMVAL(" 3 ")
               SET K TO IX
               DISPLAY "SN " K
           END-SEARCH
           MOVE 0 TO K
           PERFORM UNTIL FUNCTION LOWER-CASE("AB") =
                   FUNCTION TRIM(" ab") OR K > 3
              ADD 1 TO K
           END-PERFORM
           DISPLAY "PA " K
           MOVE 0 TO K
           PERFORM UNTIL FUNCTION MAX(K 1) > FUNCTION MIN(3 4)
              ADD 1 TO K
           END-PERFORM
           DISPLAY "PN " K
           EVALUATE FUNCTION REVERSE("cba")
             WHEN FUNCTION LOWER-CASE("ABB") THRU
                  FUNCTION LOWER-CASE("ABD")
               DISPLAY "ET 1"
             WHEN OTHER DISPLAY "ET O"
           END-EVALUATE
           STOP RUN.
