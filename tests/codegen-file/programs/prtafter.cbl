      * A print file's WRITE without ADVANCING advances one line before
      * its record, as AFTER ADVANCING 1 LINE: after BEFORE ADVANCING 1
      * LINE it leaves a blank line. Its file is a print file also when
      * its only ADVANCING phrase comes after plain WRITEs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRTAFTER.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT P ASSIGN TO "after.txt".
       DATA DIVISION.
       FILE SECTION.
       FD P.
       01 PR PIC X(6).
       PROCEDURE DIVISION.
           OPEN OUTPUT P
           MOVE 'B1' TO PR WRITE PR
           MOVE 'B2' TO PR WRITE PR BEFORE ADVANCING 1 LINE
           MOVE 'B3' TO PR WRITE PR
           MOVE 'B4' TO PR WRITE PR
           CLOSE P
           GOBACK.
