       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPWORDS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 WRK-001 PIC 9 VALUE 3.
       01 TBL.
          02 T1 PIC 9 OCCURS 5.
       01 P-OR-F PIC X(4) VALUE SPACES.
       PROCEDURE DIVISION.
       REPLACE ==1== BY ==2==.
           MOVE ZEROS TO TBL.
           MOVE 1 TO T1(1).
           MOVE 1, TO T1(3).
           DISPLAY WRK-001 " " TBL.
       REPLACE OFF.
       REPLACE ==MOVE "FAIL" TO==
            BY ==MOVE "PASS" TO==.
           MOVE
      *    A COMMENT
      
           "FAIL"
           TO P-OR-F.
           DISPLAY P-OR-F.
       REPLACE OFF.
       REPLACE ==MOVE;  "FAIL"  , TO==
            BY ==MOVE "GOOD" TO==.
           MOVE  , "FAIL";      TO  P-OR-F.
           DISPLAY P-OR-F.
       REPLACE OFF.
           STOP RUN.
