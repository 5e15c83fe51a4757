       IDENTIFICATION DIVISION.
       PROGRAM-ID. PIPEW.
      * Writes 4000 records to a line sequential file and 4000 lines to
      * a LINAGE print file, each WRITE checked, then DISPLAYs 20000
      * lines. Run as ./PIPEW | head -1: the reader goes away after the
      * first line, and the DISPLAY that follows meets a broken pipe.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "PIPEF" ORGANIZATION LINE SEQUENTIAL
               FILE STATUS FS.
           SELECT P ASSIGN TO "PIPEP" FILE STATUS PS.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 R PIC X(12).
       FD P LINAGE IS 50 LINES WITH FOOTING AT 45
              LINES AT TOP 2 LINES AT BOTTOM 3.
       01 PR PIC X(12).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 PS PIC XX.
       01 I PIC 9(6) VALUE 0.
       PROCEDURE DIVISION.
           OPEN OUTPUT F P
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4000
               MOVE SPACES TO R
               STRING "R" I DELIMITED BY SIZE INTO R
               WRITE R
               MOVE R TO PR
               WRITE PR AFTER ADVANCING 1 LINE
               IF FS NOT = "00" OR PS NOT = "00"
                   DISPLAY "WRITE FAILED " FS " " PS UPON CONSOLE
                   STOP RUN
               END-IF
           END-PERFORM
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 20000
               DISPLAY "LINE " I
           END-PERFORM
           CLOSE F P
           STOP RUN.
