       IDENTIFICATION DIVISION.
       PROGRAM-ID. USAGES.
      * Values of every numeric usage take part in one computation, and
      * subscripts of every usage select the same occurrence.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BIN      PIC S9(4) COMP VALUE 258.
       01 NAT      PIC S9(4) COMP-5 VALUE -3.
       01 PACKED   PIC S9(5)V99 COMP-3 VALUE -12.25.
       01 ZONED    PIC S9(3) SIGN LEADING SEPARATE VALUE -7.
       01 BIG      PIC S9(12) COMP VALUE 100000000000.
       01 RESULT   PIC -9(12).99.
       01 TBL.
          05 LINE-R   OCCURS 3.
             10 CELL PIC X(2) OCCURS 4.
       01 SUB-B    PIC 9(4) COMP VALUE 3.
       01 SUB-Z    PIC 9 VALUE 2.
       01 BYTES.
          05 HIGH-PART PIC XX.
          05 HI    PIC X.
          05 LO    PIC X.
       01 WORD     REDEFINES BYTES PIC 9(8) COMP.
       PROCEDURE DIVISION.
           COMPUTE RESULT = BIN + NAT + PACKED + ZONED
           DISPLAY RESULT
           COMPUTE RESULT = BIG * 3 - BIN
           DISPLAY RESULT
           MOVE "AABBCCDDEEFFGGHHIIJJKKLL" TO TBL
           DISPLAY CELL(SUB-B, SUB-Z) CELL(3, 2) LINE-R(SUB-Z)
           MOVE 16706 TO WORD
           DISPLAY HI LO
           STOP RUN.
