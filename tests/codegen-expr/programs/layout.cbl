       IDENTIFICATION DIVISION.
       PROGRAM-ID. LAYOUT.
      * Items are found where REDEFINES and RENAMES place them, and a
      * renamed number is loaded by the rules of the item it names.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 A     PIC X(3) VALUE "ABC".
          05 B     REDEFINES A.
             10 B1 PIC X OCCURS 3.
          05 C     PIC S9(3) COMP-3 VALUE 42.
          05 D     PIC X(2) VALUE "DE".
       66 AD       RENAMES A THRU D.
       66 CC       RENAMES C.
       01 OTHER-REC REDEFINES REC.
          05 FILLER PIC X.
          05 O2    PIC X(2).
       01 N        PIC 9(3).
       PROCEDURE DIVISION.
           DISPLAY B1(2) B1(3) O2 D
           COMPUTE N = CC + 1
           DISPLAY N
           MOVE "XYZ" TO A
           DISPLAY B1(1) O2
           STOP RUN.
