      * IDEAL-EDIT: numeric items of every usage are edited by value;
      * the result is as long as the template less its "L" marker.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLEDIT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 AMT  PIC S9(5)V99 VALUE -1234.5.
       01 C4   PIC S9(4) COMP VALUE -42.
       01 P5   PIC S9(5)V99 COMP-3 VALUE 123.45.
       01 Z0   PIC 9(3) VALUE 0.
       PROCEDURE DIVISION.
           DISPLAY "ZONED   [" FUNCTION IDEAL-EDIT(AMT, "ZZ,ZZ9.99-")
               "]".
           DISPLAY "COMP    [" FUNCTION IDEAL-EDIT(C4, "ZZZ9CR") "]".
           DISPLAY "PACKED  [" FUNCTION IDEAL-EDIT(P5, "ZZZZ9.99") "]".
           DISPLAY "LITERAL [" FUNCTION IDEAL-EDIT(1234, "L$$$$9") "]".
           DISPLAY "ZERO    [" FUNCTION IDEAL-EDIT(Z0, "ZZZ") "]".
           DISPLAY "STARS   [" FUNCTION IDEAL-EDIT(12, "***9") "]".
           STOP RUN.
