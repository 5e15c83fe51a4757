       IDENTIFICATION DIVISION.
       PROGRAM-ID. CMPALL.
      * ALL "literal" takes the length of the item it is compared with,
      * shorter or longer than the literal; LENGTH of a hexadecimal
      * literal counts the characters it stands for.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T3 PIC X(3) VALUE "AAA".
       01 T5 PIC X(5) VALUE "ABABA".
       01 T2 PIC X(2) VALUE "AB".
       01 L1 PIC 9(4).
       PROCEDURE DIVISION.
           IF T3 = ALL "AAAA" DISPLAY "T3 EQ" ELSE DISPLAY "T3 NE".
           IF ALL "AAAAA" = T3 DISPLAY "T3 EQ" ELSE DISPLAY "T3 NE".
           IF T5 = ALL "AB" DISPLAY "T5 EQ" ELSE DISPLAY "T5 NE".
           IF T2 = ALL "ABC" DISPLAY "T2 EQ" ELSE DISPLAY "T2 NE".
           IF T2 = ALL "ABA" DISPLAY "T2 EQ" ELSE DISPLAY "T2 NE".
           IF T2 = ALL "AC" DISPLAY "T2 EQ" ELSE DISPLAY "T2 NE".
           MOVE FUNCTION LENGTH (X"A0") TO L1.
           DISPLAY L1.
           MOVE FUNCTION LENGTH (X"A0B1C2") TO L1.
           DISPLAY L1.
           STOP RUN.
