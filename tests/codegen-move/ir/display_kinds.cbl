       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPKIND.
      * Unsigned zoned items are shown as stored, packed items through the
      * packed conversion, signed zoned items through the numeric display
      * conversion.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 U      PIC 9(4) VALUE 12.
       01 P      PIC S9(5) COMP-3 VALUE -3.
       01 S      PIC S9(3) VALUE 4.
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY U.
           DISPLAY P.
           DISPLAY S.
           STOP RUN.
