       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLEE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS          PIC 9 VALUE 0.
       01  SEEN           PIC X(5).
       LINKAGE SECTION.
       01  L-REF          PIC X(5).
       01  L-CON          PIC X(5).
       01  L-VAL          PIC S9(4) COMP.
       PROCEDURE DIVISION USING L-REF L-CON BY VALUE L-VAL.
           ADD 1 TO CALLS
           DISPLAY "CALLEE " CALLS " GOT " L-REF " " L-CON " " L-VAL
                   " LAST [" SEEN "]"
           MOVE L-REF TO SEEN
           MOVE "BYREF" TO L-REF
           MOVE "XXXXX" TO L-CON
           MOVE 99 TO L-VAL
           MOVE 7 TO RETURN-CODE
           GOBACK.
