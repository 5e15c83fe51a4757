      * Scaling positions: leading P's after a sign and a V, a picture of
      * P alone, trailing P's; values, moves from and to them, arithmetic.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SCALEPIC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SMALL          PIC VPP99 VALUE .0012.
       01  SSMALL         PIC SVPP9 VALUE -.003.
       01  PLAIN-P        PIC P VALUE ZERO.
       01  SIGNED-P       PIC SP VALUE ZERO.
       01  BIG            PIC 99PP VALUE 1200.
       01  FRONT          PIC PP99 VALUE .0034.
       01  NUM            PIC 9V9(6) VALUE 7.
       01  SNUM           PIC S9V9(6).
       01  EDITED         PIC Z.9(6).
       01  SEDITED        PIC -.9(6).
       01  INT            PIC 9(6).
       01  PACKED         PIC S9(3)V9 COMP-3 VALUE 12.5.
       01  BIN            PIC S9(4) COMP VALUE 99.
       01  ZED            PIC ZZ9.99 VALUE "  7.50".
       PROCEDURE DIVISION.
           MOVE SMALL TO NUM
           MOVE NUM TO EDITED
           DISPLAY "SMALL  [" EDITED "]"
           MOVE SSMALL TO SNUM
           MOVE SNUM TO SEDITED
           DISPLAY "SSMALL [" SEDITED "]"
           MOVE 7 TO NUM
           MOVE PLAIN-P TO NUM
           MOVE NUM TO EDITED
           DISPLAY "P      [" EDITED "]"
           MOVE 5 TO INT
           MOVE SIGNED-P TO INT
           DISPLAY "SP     [" INT "]"
           MOVE PLAIN-P TO PACKED
           MOVE PACKED TO SEDITED
           DISPLAY "PACKED [" SEDITED "]"
           MOVE SIGNED-P TO BIN
           MOVE BIN TO INT
           DISPLAY "BIN    [" INT "]"
           MOVE PLAIN-P TO ZED
           DISPLAY "ZED    [" ZED "]"
           MOVE BIG TO INT
           DISPLAY "BIG    [" INT "]"
           MOVE FRONT TO NUM
           MOVE NUM TO EDITED
           DISPLAY "FRONT  [" EDITED "]"
           MOVE .0056 TO SMALL
           MOVE SMALL TO NUM
           MOVE NUM TO EDITED
           DISPLAY "MOVED  [" EDITED "]"
           MOVE -.007 TO SSMALL
           MOVE SSMALL TO SNUM
           MOVE SNUM TO SEDITED
           DISPLAY "SMOVED [" SEDITED "]"
           ADD SMALL SSMALL GIVING SNUM
           MOVE SNUM TO SEDITED
           DISPLAY "SUM    [" SEDITED "]"
           IF SMALL > .005 AND SMALL < .006 DISPLAY "SMALL IN RANGE".
           STOP RUN.
