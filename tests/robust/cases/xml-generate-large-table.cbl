       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENTB.
      * XML GENERATE of a table too large to list: a loop per table,
      * the same document
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(70000).
       01 CNT PIC 9(7) VALUE 0.
       01 G.
          02 E OCCURS 2500.
             03 V PIC X(2) VALUE "ab".
             03 N PIC 9(2) VALUE 7.
       PROCEDURE DIVISION.
           MOVE 42 TO N (2500)
           XML GENERATE DOC FROM G COUNT IN CNT
           DISPLAY CNT
           DISPLAY DOC (1:40)
           DISPLAY DOC (CNT - 39:40)
           STOP RUN.
