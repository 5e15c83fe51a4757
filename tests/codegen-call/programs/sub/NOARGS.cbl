       IDENTIFICATION DIVISION.
       PROGRAM-ID. NOARGS.
      * Shows which of its USING items the CALL gave storage.
       DATA DIVISION.
       LINKAGE SECTION.
       01 LK1 PIC X(4).
       01 LK2 PIC X(4).
       PROCEDURE DIVISION USING LK1 LK2.
       SHOW-BOTH.
           PERFORM SHOW-LK1
           IF ADDRESS OF LK2 = NULL
               DISPLAY "LK2 NULL"
           ELSE
               DISPLAY "LK2 " LK2
           END-IF
           GOBACK.
       SECOND-ENTRY.
           ENTRY "NOARGSE" USING LK1.
           PERFORM SHOW-LK1
           GOBACK.
       SHOW-LK1.
           IF ADDRESS OF LK1 = NULL
               DISPLAY "LK1 NULL"
           ELSE
               DISPLAY "LK1 " LK1
           END-IF.
