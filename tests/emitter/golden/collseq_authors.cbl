      * Comment paragraphs over several lines before the data division.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. AUTHORS.
       AUTHOR. ME AND
           SOMEONE ELSE
      * A comment line inside the paragraph.
           ON THREE LINES.
       INSTALLATION. HERE.
       DATE-WRITTEN. TODAY.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X VALUE "a".
       01 B PIC X VALUE "1".
       PROCEDURE DIVISION.
           IF A < B DISPLAY "EBCDIC-ORDER" ELSE DISPLAY "ASCII-ORDER".
           STOP RUN.
