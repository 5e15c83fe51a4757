       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 R-NAME PIC X(5) VALUE "ABCDE".
          05 R-NUM PIC 9(3) VALUE 123.
          05 R-EDIT PIC ZZ9.99 VALUE 1.5.
          05 FILLER PIC X(3) VALUE "KEP".
          05 R-PACK PIC S9(3) COMP-3 VALUE -7.
       01 TBL.
          05 T-ROW OCCURS 3 TIMES.
             10 T-CODE PIC X(2).
             10 T-QTY PIC 99.
             10 FILLER PIC X VALUE "*".
       01 OUT-NUM PIC -9(3).
       01 I PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           INITIALIZE REC.
           MOVE R-PACK TO OUT-NUM.
           DISPLAY "[" R-NAME "][" R-NUM "][" R-EDIT "] " OUT-NUM.
           DISPLAY "[" REC(15:3) "]".
           MOVE "ABCDE" TO R-NAME.
           MOVE 123 TO R-NUM.
           INITIALIZE REC REPLACING ALPHANUMERIC BY "XY"
                                    NUMERIC BY 42.
           MOVE R-PACK TO OUT-NUM.
           DISPLAY "[" R-NAME "][" R-NUM "][" R-EDIT "] " OUT-NUM.
           MOVE "AA11*BB22*CC33*" TO TBL.
           INITIALIZE T-ROW(2).
           DISPLAY "[" TBL "]".
           MOVE "AA11+BB22+CC33+" TO TBL.
           INITIALIZE TBL.
           DISPLAY "[" TBL "]".
           MOVE "AA11+BB22+CC33+" TO TBL.
           INITIALIZE TBL REPLACING NUMERIC BY 7.
           DISPLAY "[" TBL "]".
           STOP RUN.
