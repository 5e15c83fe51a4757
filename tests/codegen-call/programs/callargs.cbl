       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLARGS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REF-ITEM       PIC X(5) VALUE "AAAAA".
       01  CON-ITEM       PIC X(5) VALUE "BBBBB".
       01  VAL-ITEM       PIC 9(4) COMP VALUE 42.
       01  RC-ITEM        PIC 9(4).
       01  NUM-ITEM       PIC 9(3) VALUE 7.
       PROCEDURE DIVISION.
           CALL "SUBPROG" USING BY REFERENCE REF-ITEM
                                BY CONTENT CON-ITEM
                                BY VALUE VAL-ITEM
                                BY REFERENCE NUM-ITEM
           DISPLAY "REF " REF-ITEM
           DISPLAY "CONTENT " CON-ITEM
           DISPLAY "NUM " NUM-ITEM
           MOVE RETURN-CODE TO RC-ITEM
           DISPLAY "RC " RC-ITEM
           CALL "SUBPROG" USING REF-ITEM CON-ITEM BY VALUE 5
                                BY REFERENCE NUM-ITEM
           DISPLAY "NUM " NUM-ITEM
           MOVE 0 TO RETURN-CODE
           STOP RUN.
       END PROGRAM CALLARGS.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBPROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS          PIC 9 VALUE 0.
       LINKAGE SECTION.
       01  L-REF          PIC X(5).
       01  L-CON          PIC X(5).
       01  L-VAL          PIC 9(4) COMP.
       01  L-NUM          PIC 9(3).
       PROCEDURE DIVISION USING L-REF L-CON BY VALUE L-VAL
                                BY REFERENCE L-NUM.
           ADD 1 TO CALLS
           DISPLAY "SUB GOT " L-REF " " L-CON " " L-VAL " CALL " CALLS
           MOVE "CHANGED" TO L-REF
           MOVE "XXXXX" TO L-CON
           ADD L-VAL TO L-NUM
           MOVE 7 TO RETURN-CODE
           GOBACK.
       END PROGRAM SUBPROG.
