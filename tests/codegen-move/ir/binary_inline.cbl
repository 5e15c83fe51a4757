       IDENTIFICATION DIVISION.
       PROGRAM-ID. BININL.
      * Binary receivers fed by binary values are stored inline: cut to
      * the PICTURE's digits and byte-swapped, COMP-5 kept native.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 B4      PIC S9(4) COMP.
       01 C4      PIC S9(4) COMP-5.
       01 B18     PIC S9(18) BINARY.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 123456 TO B4.
           MOVE 123456 TO C4.
           MOVE 5 TO B18.
           STOP RUN.
