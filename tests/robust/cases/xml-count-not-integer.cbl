       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLCOUNT.
      * XML GENERATE stores the number of characters it generated into
      * its COUNT IN item, which must be an integer numeric item.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D PIC X(100).
       01 G.
          05 PIC X(5).
       01 C POINTER.
       01 X INDEX.
       01 T PIC X(4).
       01 N PIC 9(4) COMP-3.
       PROCEDURE DIVISION.
           XML GENERATE D FROM G COUNT C
           XML GENERATE D FROM G COUNT IN X
           XML GENERATE D FROM G COUNT IN T
           XML GENERATE D FROM G COUNT IN N
           STOP RUN.
