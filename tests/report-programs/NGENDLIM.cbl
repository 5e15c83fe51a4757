       IDENTIFICATION DIVISION.
       PROGRAM-ID. NGENDLIM.
      * A NEXT GROUP PLUS left pending at TERMINATE, with no footing to
      * print, is written as blank lines down to PAGE LIMIT (6) at most.
      * FILLOUT: the detail on line 2 with PLUS 5 would move to line 8;
      * the page ends with a blank line on line 6. ENDOUT: the second
      * detail stands on line 6, the page's last: nothing follows it.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT FF ASSIGN TO FILLOUT.
           SELECT EF ASSIGN TO ENDOUT.
       DATA DIVISION.
       FILE SECTION.
       FD  FF REPORT IS R1.
       FD  EF REPORT IS R2.
       WORKING-STORAGE SECTION.
       01  K1 PIC X.
       REPORT SECTION.
       RD  R1 PAGE LIMIT 6 HEADING 1 FIRST DETAIL 2.
       01  TYPE PAGE HEADING.
           05 LINE 1 COLUMN 1 PIC X(4) VALUE 'HEAD'.
       01  D1 TYPE DETAIL NEXT GROUP PLUS 5.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC X VALUE 'D'.
              10 COLUMN 3 PIC X SOURCE K1.
       RD  R2 PAGE LIMIT 6 HEADING 1 FIRST DETAIL 2.
       01  TYPE PAGE HEADING.
           05 LINE 1 COLUMN 1 PIC X(4) VALUE 'HEAD'.
       01  D2 TYPE DETAIL NEXT GROUP PLUS 3.
           05 LINE PLUS 1.
              10 COLUMN 1 PIC X VALUE 'D'.
              10 COLUMN 3 PIC X SOURCE K1.
       PROCEDURE DIVISION.
           OPEN OUTPUT FF EF
           INITIATE R1 R2
           MOVE 'A' TO K1
           GENERATE D1
           GENERATE D2
           MOVE 'B' TO K1
           GENERATE D2
           TERMINATE R1 R2
           CLOSE FF EF
           STOP RUN.
