       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKDISP.
      * A LINKAGE record that no caller passed is shown as blanks of the
      * item's size, without touching the missing storage.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 W      PIC X(3) VALUE "ABC".
       LINKAGE SECTION.
       01 L.
          05 L1  PIC X(4).
          05 L2  PIC 9(2).
       PROCEDURE DIVISION.
       MAIN-PARA.
           DISPLAY "[" L "][" L1 "][" L2 "][" W "]".
           STOP RUN.
