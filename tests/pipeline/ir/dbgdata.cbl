       IDENTIFICATION DIVISION.
       PROGRAM-ID. DBGDATA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 A PIC X(4).
          05 B PIC X(6).
          05 C REDEFINES B PIC 9(6).
          05 D PIC X(2).
       01 T-GROUP.
          05 T OCCURS 3.
             10 TA PIC X(2).
             10 TB PIC X(2).
       01 N1 PIC S9(5)V99 COMP-3 VALUE 12.5.
       01 N2 PIC 9(4) BINARY.
       01 N3 PIC S9(3) SIGN LEADING SEPARATE.
       01 E1 PIC ZZ9.
       01 FL COMP-2.
       01 IX INDEX.
       01 PT POINTER.
       LOCAL-STORAGE SECTION.
       01 L1 PIC X(5).
       01 L2 PIC 9(3) OCCURS 4.
       PROCEDURE DIVISION.
           STOP 'X'.
           GOBACK.
