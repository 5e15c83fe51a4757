      * Reference modifications past their item inside its record:
      * of an element of a LINKAGE table, before and after it, and of
      * a RENAMES item; the storage there is written. One whose run
      * leaves the record ends the run before anything is written.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFREACH.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 PRE PIC X(2) VALUE 'PP'.
          05 T PIC X(3) OCCURS 3 VALUE 'TTT'.
          05 POST PIC X(2) VALUE 'QQ'.
       66 RN RENAMES PRE.
       01 I PIC 9 VALUE 3.
       01 S PIC S9(4) COMP VALUE 3.
       01 L PIC S9(4) COMP VALUE 3.
       01 S2 PIC S9(4) COMP VALUE 3.
       PROCEDURE DIVISION.
           CALL 'LKS' USING G I S2 L
           DISPLAY G
           MOVE 5 TO S
           MOVE 'R' TO RN (S:1)
           DISPLAY G
           MOVE 12 TO S
           MOVE 'Z' TO RN (S:L)
           DISPLAY G
           STOP RUN.
       END PROGRAM REFREACH.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LKS.
       DATA DIVISION.
       LINKAGE SECTION.
       01 G.
          05 PRE PIC X(2).
          05 T PIC X(3) OCCURS 3.
          05 POST PIC X(2).
       01 I PIC 9.
       01 S PIC S9(4) COMP.
       01 L PIC S9(4) COMP.
       PROCEDURE DIVISION USING G I S L.
           MOVE 'ABC' TO T (I) (S:L)
           MOVE 0 TO S
           MOVE 'X' TO T (1) (S:1)
           GOBACK.
       END PROGRAM LKS.
