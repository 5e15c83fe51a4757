       IDENTIFICATION DIVISION.
       PROGRAM-ID. PEDIT.
      * An edited item with scaling positions read as a number, and MAX
      * of items of scales -30 and +31.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ED PIC ZZ9PP.
       01 N PIC 9(5).
       01 A PIC 9P(30) VALUE 9000000000000000000000000000000.
       01 B PIC VP(30)9.
       01 R PIC 9(31).
       PROCEDURE DIVISION.
           MOVE 12300 TO ED
           MOVE ED TO N
           DISPLAY N
           COMPUTE R = FUNCTION MAX(A B)
           DISPLAY R
           IF FUNCTION MAX(A B) = A DISPLAY "A IS MAX" END-IF
           STOP RUN.
