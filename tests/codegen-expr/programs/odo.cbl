       IDENTIFICATION DIVISION.
       PROGRAM-ID. ODOSIZE.
      * The size of a group with OCCURS DEPENDING ON follows its
      * counter at run time, and so does the place of the item after it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT      PIC S9(4) COMP VALUE 2.
       01 REC.
          05 HEAD  PIC X(2) VALUE "HH".
          05 TBL   PIC X(5) OCCURS 1 TO 10 DEPENDING ON CNT.
       01 LEN      PIC 9(3).
       PROCEDURE DIVISION.
           MOVE LENGTH OF REC TO LEN
           DISPLAY LEN
           MOVE 7 TO CNT
           MOVE LENGTH OF REC TO LEN
           DISPLAY LEN
           MOVE "ABCDE" TO TBL(7)
           DISPLAY TBL(7)
           STOP RUN.
