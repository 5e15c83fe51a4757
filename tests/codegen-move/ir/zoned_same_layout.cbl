       IDENTIFICATION DIVISION.
       PROGRAM-ID. ZSAME.
      * Zoned items of one picture and sign layout copy their bytes where
      * they are plain; a different scale or a different sign layout moves
      * the value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 L1      PIC S9(5)V99 SIGN LEADING.
       01 L2      PIC S9(5)V99 SIGN LEADING.
       01 LS1     PIC S9(7) SIGN LEADING SEPARATE.
       01 LS2     PIC S9(7) SIGN LEADING SEPARATE.
       01 TS1     PIC S9(3) SIGN TRAILING SEPARATE.
       01 TS2     PIC S9(3) SIGN TRAILING SEPARATE.
       01 L3      PIC S9(6)V9 SIGN LEADING.
       01 T1      PIC S9(5)V99.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE L1 TO L2.
           MOVE LS1 TO LS2.
           MOVE TS1 TO TS2.
           MOVE L1 TO L3.
           MOVE L1 TO T1.
           STOP RUN.
