       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFABEND.
      * With --index-check a reference-modified receiving length above the
      * receiver's size ends the run with 255.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          05 R   PIC X(4).
          05 PAD PIC X(10).
       01 N      PIC 99 VALUE 8.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "ABCD" TO R (1:N - 4).
           DISPLAY "FITS " R.
           MOVE "ABCDEFGH" TO R (1:N).
           DISPLAY "AFTER".
           STOP RUN.
