      * A signed numeric item moved to a group moves its bytes, the
      * separate sign included.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEGRP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LEAD-NUM       PIC S9(4) SIGN LEADING SEPARATE VALUE -12.
       01  TRAIL-NUM      PIC S9(4) SIGN TRAILING SEPARATE VALUE 34.
       01  ZONED-NUM      PIC 9(4) VALUE 56.
       01  GRP.
           02  GRP-A      PIC X(3).
           02  GRP-B      PIC X(4).
       PROCEDURE DIVISION.
           MOVE LEAD-NUM TO GRP
           DISPLAY "[" GRP "]"
           MOVE TRAIL-NUM TO GRP
           DISPLAY "[" GRP "]"
           MOVE ZONED-NUM TO GRP
           DISPLAY "[" GRP "]"
           STOP RUN.
