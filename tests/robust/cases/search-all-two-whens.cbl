       IDENTIFICATION DIVISION.
       PROGRAM-ID. SA.
      * SEARCH ALL takes one WHEN phrase.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL.
          05 E OCCURS 3 ASCENDING KEY K INDEXED BY I.
             10 K PIC 99.
       PROCEDURE DIVISION.
           MOVE "010203" TO TBL.
           SEARCH ALL E AT END DISPLAY "END"
             WHEN K (I) = 2 DISPLAY "TWO"
             WHEN K (I) = 3 DISPLAY "THREE"
           END-SEARCH.
           STOP RUN.
