       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRFN.
      * LENGTH of items, reference modifications, literals, registers
      * and inner functions; UPPER-CASE, LOWER-CASE and REVERSE of items,
      * numbers and an item longer than the small text buffer;
      * NATIONAL-OF and DISPLAY-OF and the lengths of their results.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X        PIC X(10) VALUE "Hello Wrld".
       01 N        PIC 9(4) COMP VALUE 3.
       01 TBL.
          05 CNT   PIC 9 VALUE 2.
          05 ELEM  PIC X(4) OCCURS 1 TO 5 DEPENDING ON CNT.
       01 BIG      PIC X(40000).
       01 L        PIC 9(5).
       PROCEDURE DIVISION.
           DISPLAY "UPPER [" FUNCTION UPPER-CASE(X) "]"
           DISPLAY "LOWER [" FUNCTION LOWER-CASE(X) "]"
           DISPLAY "REVERSE [" FUNCTION REVERSE(X) "]"
           DISPLAY "REVERSE PART [" FUNCTION REVERSE(X(1:5)) "]"
           DISPLAY "UPPER NUMBER [" FUNCTION UPPER-CASE(N + 1) "]"
           COMPUTE L = FUNCTION LENGTH(X)
           DISPLAY "LENGTH ITEM " L
           COMPUTE L = FUNCTION LENGTH(X(3:))
           DISPLAY "LENGTH FROM 3 " L
           COMPUTE L = FUNCTION LENGTH(X(N:))
           DISPLAY "LENGTH FROM N " L
           COMPUTE L = FUNCTION LENGTH(X(3:4))
           DISPLAY "LENGTH 3:4 " L
           COMPUTE L = FUNCTION LENGTH(X(2:N / 2 + 1))
           DISPLAY "LENGTH COMPUTED COUNT " L
           COMPUTE L = FUNCTION LENGTH("ABCDE")
           DISPLAY "LENGTH LITERAL " L
           COMPUTE L = FUNCTION LENGTH(TBL)
           DISPLAY "LENGTH ODO 2 " L
           MOVE 5 TO CNT
           COMPUTE L = FUNCTION LENGTH(TBL)
           DISPLAY "LENGTH ODO 5 " L
           COMPUTE L = FUNCTION LENGTH(LENGTH OF X)
           DISPLAY "LENGTH OF LENGTH OF " L
           COMPUTE L = FUNCTION LENGTH(FUNCTION UPPER-CASE(X))
           DISPLAY "LENGTH UPPER " L
           COMPUTE L = FUNCTION LENGTH(FUNCTION CURRENT-DATE)
           DISPLAY "LENGTH CURRENT-DATE " L
           COMPUTE L = FUNCTION LENGTH(FUNCTION NATIONAL-OF("abc"))
           DISPLAY "LENGTH NATIONAL-OF " L
           DISPLAY "DISPLAY-OF [" FUNCTION DISPLAY-OF(
                   FUNCTION NATIONAL-OF("abc")) "]"
           COMPUTE L = FUNCTION LENGTH(
                   FUNCTION DISPLAY-OF(FUNCTION NATIONAL-OF("abc")))
           DISPLAY "LENGTH DISPLAY-OF " L
           MOVE ALL "q" TO BIG
           MOVE "z" TO BIG(40000:1)
           COMPUTE L = FUNCTION LENGTH(FUNCTION UPPER-CASE(BIG))
           DISPLAY "UPPER BIG LENGTH " L
           DISPLAY "UPPER BIG ENDS " FUNCTION UPPER-CASE(BIG)(39999:2)
           DISPLAY "REVERSE BIG STARTS " FUNCTION REVERSE(BIG)(1:2)
           STOP RUN.
