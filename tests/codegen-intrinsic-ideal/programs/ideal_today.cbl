      * IDEAL-TODAY and the IDEAL functions that stand for today read the
      * date setting of ACCEPT FROM DATE and CURRENT-DATE: one date in
      * a run with a fixed date.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLTODAY.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N    PIC 9(8).
       01 A    PIC 9(8).
       01 DY   PIC 9(7).
       01 R    PIC X(21).
       PROCEDURE DIVISION.
           COMPUTE N = FUNCTION IDEAL-TODAY.
           DISPLAY "IDEAL-TODAY " N.
           ACCEPT A FROM DATE YYYYMMDD.
           DISPLAY "ACCEPT DATE " A.
           ACCEPT DY FROM DAY YYYYDDD.
           DISPLAY "ACCEPT DAY  " DY.
           MOVE FUNCTION CURRENT-DATE TO R.
           DISPLAY "CURRENT     " R(1:8).
           COMPUTE N = FUNCTION IDEAL-YEAR(0) * 10000
               + FUNCTION IDEAL-MONTH(0) * 100
               + FUNCTION IDEAL-DAY(0).
           DISPLAY "BY PARTS    " N.
           MOVE FUNCTION IDEAL-DATE(0, 0, 0, 0, 0) TO R.
           DISPLAY "IDEAL-DATE  " R(1:8).
           STOP RUN.
