       IDENTIFICATION DIVISION.
       PROGRAM-ID. SETPTR.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WS-ITEM PIC X(5) VALUE "HELLO".
       01 PTR USAGE POINTER.
       01 PTR2 USAGE POINTER.
       01 IX-ITEM USAGE INDEX.
       01 W PIC 9(4) VALUE 0.
       01 SW PIC 9 VALUE 0.
          88 SW-ON VALUE 1.
       LINKAGE SECTION.
       01 LK PIC X(5).
       PROCEDURE DIVISION.
       MAIN-PARA.
           SET PTR TO ADDRESS OF WS-ITEM.
           SET PTR2 TO PTR.
           SET ADDRESS OF LK TO PTR2.
           DISPLAY "LK=" LK.
           MOVE "WORLD" TO LK.
           DISPLAY "WS=" WS-ITEM.
           SET PTR TO NULL.
           IF PTR = NULL
               DISPLAY "PTR IS NULL".
           SET IX-ITEM TO 7.
           SET IX-ITEM UP BY 3.
           SET W TO IX-ITEM.
           DISPLAY "INDEX ITEM=" W.
           SET SW-ON TO TRUE.
           IF SW-ON
               DISPLAY "SW ON".
           STOP RUN.
