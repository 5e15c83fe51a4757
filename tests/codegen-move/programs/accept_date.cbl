       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCDATE.
      * ACCEPT of the date and time sources: each text has its own length
      * and is moved into the receiver by the MOVE rules (blank-filled in
      * longer alphanumeric receivers, a number in numeric ones).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D8     PIC X(10).
       01 D6     PIC X(8).
       01 DY7    PIC X(9).
       01 DY5    PIC X(7).
       01 TM     PIC X(10).
       01 DOW    PIC 9.
       01 WEEK   PIC X(9) VALUE "0YYYYYYYN".
       01 N6     PIC 9(8).
       PROCEDURE DIVISION.
       MAIN-PARA.
           ACCEPT D8 FROM DATE YYYYMMDD.
           DISPLAY "[" D8 (1:2) "][" D8 (9:2) "]".
           ACCEPT D6 FROM DATE.
           DISPLAY "[" D6 (7:2) "]".
           ACCEPT DY7 FROM DAY YYYYDDD.
           DISPLAY "[" DY7 (1:2) "][" DY7 (8:2) "]".
           ACCEPT DY5 FROM DAY.
           DISPLAY "[" DY5 (6:2) "]".
           ACCEPT TM FROM TIME.
           DISPLAY "[" TM (9:2) "]".
           ACCEPT DOW FROM DAY-OF-WEEK.
           DISPLAY "[" WEEK (DOW + 1:1) "]".
           ACCEPT N6 FROM DATE.
           DISPLAY "[" N6 (1:2) "]".
           STOP RUN.
