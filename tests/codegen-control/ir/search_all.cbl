       IDENTIFICATION DIVISION.
       PROGRAM-ID. SALL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 MTBL.
          05 MENTRY OCCURS 6 TIMES ASCENDING KEY MA DESCENDING KEY MB
                INDEXED BY MX.
             10 MA PIC 9.
             10 MB PIC 9.
       PROCEDURE DIVISION.
       MAIN-PARA.
           SEARCH ALL MENTRY
               WHEN MA(MX) = 1 AND MB(MX) = 7
                   CONTINUE
           END-SEARCH.
           STOP RUN.
