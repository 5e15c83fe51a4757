       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMOD.
      * Reference modification: the rest of an item, a run of it, a
      * run of one occurrence of a table, and the length of a run.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ITEM     PIC X(10) VALUE "ABCDEFGHIJ".
       01 NUM      PIC 9(5) VALUE 12345.
       01 TAB.
          05 ENTRY-X PIC X(4) OCCURS 3.
       01 I        PIC S9(4) COMP VALUE 2.
       01 LEN      PIC 99.
       PROCEDURE DIVISION.
           DISPLAY ITEM(3:)
           DISPLAY ITEM(3:4)
           DISPLAY NUM(2:3)
           MOVE "AAAABBBBCCCC" TO TAB
           DISPLAY ENTRY-X(I)(2:2)
           MOVE LENGTH OF ITEM(3:) TO LEN
           DISPLAY LEN
           MOVE LENGTH OF ITEM(3:4) TO LEN
           DISPLAY LEN
           STOP RUN.
