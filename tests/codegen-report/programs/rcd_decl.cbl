       IDENTIFICATION DIVISION.
       PROGRAM-ID. RCDDECL.
      * USE BEFORE REPORTING: each group's use index runs its own
      * section, SUPPRESS makes the answer non-zero and PRINT-SWITCH
      * reads 0 afterwards, a LOCAL-STORAGE item is reached from the
      * declaratives, and a SOURCE subscripted by an item the
      * declaratives change is refreshed.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.out".
           SELECT F2 ASSIGN TO "f2.out".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       FD  F2 REPORT IS R2.
       WORKING-STORAGE SECTION.
       01  TAB.
           05  T-ENTRY PIC X(3) OCCURS 3.
       01  IX       PIC 9 VALUE 1.
       01  W-SW     PIC 9.
       LOCAL-STORAGE SECTION.
       01  LS-ITEM  PIC X(5) VALUE "LOCAL".
       REPORT SECTION.
       RD  R1 PAGE LIMIT 60.
       01  R1-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) SOURCE T-ENTRY (IX).
       RD  R2 PAGE LIMIT 60.
       01  R2-D TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(3) VALUE "R2D".
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-R2 SECTION.
           USE BEFORE REPORTING R2-D.
       D-R2-P.
           DISPLAY "D-R2 " LS-ITEM.
           SUPPRESS PRINTING.
           MOVE PRINT-SWITCH TO W-SW.
           DISPLAY "SUPPRESSED " W-SW.
       D-R1 SECTION.
           USE BEFORE REPORTING R1-D.
       D-R1-P.
           DISPLAY "D-R1".
           MOVE 2 TO IX.
       END DECLARATIVES.
       MAIN SECTION.
       M-P.
           MOVE "ONETWOTRE" TO TAB.
           OPEN OUTPUT F1 F2.
           INITIATE R1 R2.
           MOVE "HELLO" TO LS-ITEM.
           GENERATE R1-D.
           GENERATE R2-D.
           MOVE PRINT-SWITCH TO W-SW.
           DISPLAY "PRINT-SWITCH " W-SW.
           GENERATE R1-D.
           TERMINATE R1 R2.
           CLOSE F1 F2.
           STOP RUN.
