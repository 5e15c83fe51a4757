       IDENTIFICATION DIVISION.
       PROGRAM-ID. INLINECK.
      * The range checks of a subscript and of a reference modification
      * stand in line: the statement goes on right after its check, the
      * DISPLAY of a LINKAGE item too, whose end joins two paths.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          02 TN PIC 99 OCCURS 8.
       01 I PIC 99 VALUE 3.
       LINKAGE SECTION.
       01 P.
          05 P-LEN PIC S9(4) COMP.
          05 P-TXT PIC X(20).
       PROCEDURE DIVISION USING P.
           MOVE TN (I) TO P-LEN
           DISPLAY "[" P-TXT (1:P-LEN) "]"
           DISPLAY "AFTER"
           GOBACK.
