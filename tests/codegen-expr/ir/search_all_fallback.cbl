       IDENTIFICATION DIVISION.
       PROGRAM-ID. SALLFB.
      * SEARCH ALL over two zoned keys: the equal and the greater
      * comparison of the first key fall back to the runtime together.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 MTBL.
          05 MENTRY OCCURS 6 TIMES ASCENDING KEY MA DESCENDING KEY MB
                INDEXED BY MX.
             10 MA PIC 9.
             10 MB PIC 9.
       PROCEDURE DIVISION.
           SEARCH ALL MENTRY
               WHEN MA (MX) = 1 AND MB (MX) = 7
                   DISPLAY "FOUND"
           END-SEARCH
           GOBACK.
