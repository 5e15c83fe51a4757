      * The UTF-8 functions on alphanumeric items holding UTF-8: the
      * text holds A, e-acute (2 bytes), the euro sign (3 bytes) and a
      * G clef (4 bytes, a supplementary character).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTUTF8.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 U8           PIC X(10) VALUE "Aé€𝄞".
       01 PLAIN        PIC X(4)  VALUE "ABCD".
       01 BAD-TEXT     PIC X(4)  VALUE X"41C328FF".
       01 OVERLONG     PIC X(2)  VALUE X"C0AF".
       01 N            PIC 9(4).
       PROCEDURE DIVISION.
           MOVE FUNCTION ULENGTH(U8) TO N.
           DISPLAY "ULENGTH       " N.
           MOVE FUNCTION ULENGTH(FUNCTION TRIM(U8)) TO N.
           DISPLAY "ULENGTH TRIM  " N.
           MOVE FUNCTION ULENGTH(BAD-TEXT) TO N.
           DISPLAY "ULENGTH BAD   " N.
           MOVE FUNCTION UPOS(U8 3) TO N.
           DISPLAY "UPOS 3        " N.
           MOVE FUNCTION UPOS(U8 4) TO N.
           DISPLAY "UPOS 4        " N.
           MOVE FUNCTION UPOS(U8 11) TO N.
           DISPLAY "UPOS PAST     " N.
           MOVE FUNCTION UPOS(U8 0) TO N.
           DISPLAY "UPOS 0        " N.
           DISPLAY "USUBSTR 2 2   [" FUNCTION USUBSTR(U8 2 2) "]".
           DISPLAY "USUBSTR 4 1   [" FUNCTION USUBSTR(U8 4 1) "]".
           DISPLAY "USUBSTR LONG  [" FUNCTION USUBSTR(PLAIN 3 9) "]".
           DISPLAY "USUBSTR PAST  [" FUNCTION USUBSTR(PLAIN 5 1) "]".
           MOVE FUNCTION UVALID(U8) TO N.
           DISPLAY "UVALID        " N.
           MOVE FUNCTION UVALID(BAD-TEXT) TO N.
           DISPLAY "UVALID BAD    " N.
           MOVE FUNCTION UVALID(OVERLONG) TO N.
           DISPLAY "UVALID LONG   " N.
           MOVE FUNCTION UWIDTH(U8 1) TO N.
           DISPLAY "UWIDTH 1      " N.
           MOVE FUNCTION UWIDTH(U8 2) TO N.
           DISPLAY "UWIDTH 2      " N.
           MOVE FUNCTION UWIDTH(U8 3) TO N.
           DISPLAY "UWIDTH 3      " N.
           MOVE FUNCTION UWIDTH(U8 4) TO N.
           DISPLAY "UWIDTH 4      " N.
           MOVE FUNCTION UWIDTH(U8 20) TO N.
           DISPLAY "UWIDTH PAST   " N.
           MOVE FUNCTION USUPPLEMENTARY(U8) TO N.
           DISPLAY "USUPPLEMENT   " N.
           MOVE FUNCTION USUPPLEMENTARY(PLAIN) TO N.
           DISPLAY "USUPPLEMENT 0 " N.
           STOP RUN.
