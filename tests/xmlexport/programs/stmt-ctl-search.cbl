       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEARCHES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TBL.
           05 T OCCURS 5 ASCENDING KEY K INDEXED BY I.
               10 K PIC 9.
       01 X PIC 9.
       PROCEDURE DIVISION.
           SEARCH ALL T AT END DISPLAY "E"
               WHEN K(I) = 5 DISPLAY "F" CONTINUE
           END-SEARCH.
           SEARCH T VARYING X
               WHEN K(I) = 4 NEXT SENTENCE
               WHEN K(I) = 3 CONTINUE
           END-SEARCH.
