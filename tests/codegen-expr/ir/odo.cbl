       IDENTIFICATION DIVISION.
       PROGRAM-ID. ODOPLACE.
      * An item after a table with OCCURS DEPENDING ON is found at run
      * time: the counter is loaded and times the entry size.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 CNT   PIC S9(4) COMP VALUE 2.
          05 TBL   PIC X(5) OCCURS 1 TO 10 DEPENDING ON CNT.
          05 N     PIC S9(4) COMP VALUE 3.
       PROCEDURE DIVISION.
           PERFORM N TIMES
               CONTINUE
           END-PERFORM
           GOBACK.
