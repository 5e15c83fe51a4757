       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKDISP.
      * DISPLAY of a LINKAGE record that no caller passed ends the run
      * abnormally, naming the item, after what the line held so far.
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
