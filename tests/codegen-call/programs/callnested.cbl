      * Contained programs called statically: arguments, RETURN-CODE,
      * a COMMON program called by its sibling, and CANCEL of a contained
      * program whose records with and without VALUE alternate.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. OUTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ARG            PIC X(4) VALUE "OUT1".
       01  RC-ITEM        PIC 9(4).
       PROCEDURE DIVISION.
           CALL "INNER" USING ARG
           MOVE RETURN-CODE TO RC-ITEM
           DISPLAY "OUTER " ARG " RC " RC-ITEM
           CALL "INNER" USING ARG
           CANCEL "INNER"
           CALL "INNER" USING ARG
           MOVE 0 TO RETURN-CODE
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  W1             PIC X(3).
       01  V1             PIC X(2) VALUE "V1".
       01  W2             PIC 9(3) COMP-3.
       01  V2             PIC 9(4) COMP VALUE 7.
       01  Z1             PIC 9(4) COMP VALUE 0.
       01  V3.
           05  V3A        PIC X VALUE "A".
           05  V3B        PIC 9(2) VALUE 5.
       LINKAGE SECTION.
       01  L-ARG          PIC X(4).
       PROCEDURE DIVISION USING L-ARG.
           DISPLAY "INNER " L-ARG " [" W1 "] " V1 " " W2 " " V2 " " Z1
                   " " V3
           MOVE "ZZZ" TO W1  MOVE "XX" TO V1  ADD 1 TO W2 V2 Z1 V3B
           MOVE "B" TO V3A
           CALL "HELPER" USING L-ARG
           MOVE 3 TO RETURN-CODE
           GOBACK.
       END PROGRAM INNER.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. HELPER IS COMMON.
       DATA DIVISION.
       LINKAGE SECTION.
       01  L-ARG          PIC X(4).
       PROCEDURE DIVISION USING L-ARG.
           MOVE "HELP" TO L-ARG
           GOBACK.
       END PROGRAM HELPER.
       END PROGRAM OUTER.
