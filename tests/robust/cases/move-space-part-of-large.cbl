       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFFILL.
      * SPACES to a reference-modified part of a large table: filled in
      * place, no text of the table's size
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 L PIC 9(9) VALUE 5.
       01 G.
          05 ROW OCCURS 3.
             10 CELL PIC X OCCURS 30000000.
       PROCEDURE DIVISION.
           MOVE ALL "AB" TO G
           MOVE SPACES TO G (2:L).
           MOVE "XYZ" TO G (89999990:)
           DISPLAY G (1:8) "|" G (89999988:)
           STOP RUN.
