       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARITHED.
      * Arithmetic into numeric-edited receivers: ROUNDED rounds them,
      * a fixed or floating currency sign holds no digit for the size
      * check, a zero result in an all-asterisk picture is asterisks.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N27 PIC 9999V9 VALUE 9999.9.
       01 N28 PIC $9999.00.
       01 N29 PIC $$$9.9.
       01 N30 PIC ZZZ9.
       01 NE5 PIC $.**.
       01 NE6 PIC $**.**CR.
       PROCEDURE DIVISION.
           MOVE 0 TO N28.
           SUBTRACT -9 FROM N27 GIVING N28 ROUNDED ON SIZE ERROR
              DISPLAY "SIZE ERROR".
           DISPLAY N28.
           SUBTRACT 9 FROM N27 GIVING N28 ROUNDED ON SIZE ERROR
              DISPLAY "SIZE ERROR".
           DISPLAY N28.
           ADD 0.06 TO N27 GIVING N30 ROUNDED.
           DISPLAY N30.
           COMPUTE N29 ROUNDED = 123.45 ON SIZE ERROR DISPLAY "SE29".
           DISPLAY N29.
           COMPUTE N29 ROUNDED = 1234.45 ON SIZE ERROR DISPLAY "SE29".
           DISPLAY N29.
           SUBTRACT N27 FROM N27 GIVING NE5 NE6.
           DISPLAY NE5 "|" NE6.
           STOP RUN.
