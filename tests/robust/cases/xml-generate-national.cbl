      * XML GENERATE of a group that holds a numeric item of USAGE
      * NATIONAL, which gives no number to edit, is refused at the item.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLNAT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X1 PIC X(80).
       01 H.
          02 HX PIC X(2) VALUE "AB".
          02 HN PIC 9 USAGE NATIONAL.
       PROCEDURE DIVISION.
           XML GENERATE X1 FROM H
           STOP RUN.
