       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONDREL.
      * Relation conditions across usages, scales and classes, and the
      * short-circuit forms of AND, OR and NOT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N-DISP       PIC S9(3)V99 VALUE 12.50.
       01  N-COMP       PIC S9(5) COMP VALUE 12.
       01  N-COMP5      PIC S9(5) COMP-5 VALUE 13.
       01  N-PACK       PIC S9(3)V9 COMP-3 VALUE -7.5.
       01  N-PACK2      PIC S9(5) COMP-3 VALUE -8.
       01  N-UNS        PIC 9(4) COMP VALUE 40.
       01  N-SEP        PIC S9(3) SIGN LEADING SEPARATE VALUE -5.
       01  N-TRL        PIC S9(3) VALUE -5.
       01  N-BIG        PIC S9(20) VALUE 12345678901234567890.
       01  N-DBL        COMP-2 VALUE 12.5.
       01  A-SHORT      PIC X(2) VALUE "AB".
       01  A-LONG       PIC X(5) VALUE "AB".
       01  A-OTHER      PIC X(5) VALUE "ABC".
       01  A-SPACES     PIC X(4) VALUE SPACES.
       01  A-STARS      PIC X(3) VALUE "***".
       01  A-DIGITS     PIC X(3) VALUE "012".
       01  GRP.
           05  G-A      PIC X(2) VALUE "12".
           05  G-B      PIC 9(2) VALUE 34.
       01  ZD-ITEM      PIC 9(3) VALUE 12.
       01  CNT          PIC 9(2) VALUE 0.
       PROCEDURE DIVISION.
           IF N-DISP = 12.5 DISPLAY "01 T" ELSE DISPLAY "01 F".
           IF N-DISP > N-COMP DISPLAY "02 T" ELSE DISPLAY "02 F".
           IF N-COMP < N-COMP5 DISPLAY "03 T" ELSE DISPLAY "03 F".
           IF N-PACK < N-COMP DISPLAY "04 T" ELSE DISPLAY "04 F".
           IF N-PACK > N-PACK2 DISPLAY "05 T" ELSE DISPLAY "05 F".
           IF N-PACK = -7.50 DISPLAY "06 T" ELSE DISPLAY "06 F".
           IF N-UNS >= 40 DISPLAY "07 T" ELSE DISPLAY "07 F".
           IF N-UNS > N-PACK DISPLAY "08 T" ELSE DISPLAY "08 F".
           IF N-SEP = N-TRL DISPLAY "09 T" ELSE DISPLAY "09 F".
           IF N-SEP < 0 DISPLAY "10 T" ELSE DISPLAY "10 F".
           IF N-BIG > N-COMP DISPLAY "11 T" ELSE DISPLAY "11 F".
           IF N-DBL = N-DISP DISPLAY "12 T" ELSE DISPLAY "12 F".
           IF N-DBL NOT = 12.5 DISPLAY "13 T" ELSE DISPLAY "13 F".
           IF N-COMP NOT < 12 DISPLAY "14 T" ELSE DISPLAY "14 F".
           IF N-DISP <= 12.49 DISPLAY "15 T" ELSE DISPLAY "15 F".
           IF N-COMP = ZERO DISPLAY "16 T" ELSE DISPLAY "16 F".
           IF A-SHORT = A-LONG DISPLAY "17 T" ELSE DISPLAY "17 F".
           IF A-LONG = "AB" DISPLAY "18 T" ELSE DISPLAY "18 F".
           IF A-LONG < A-OTHER DISPLAY "19 T" ELSE DISPLAY "19 F".
           IF A-SPACES = SPACES DISPLAY "20 T" ELSE DISPLAY "20 F".
           IF A-STARS = ALL "*" DISPLAY "21 T" ELSE DISPLAY "21 F".
           IF A-OTHER < HIGH-VALUE DISPLAY "22 T" ELSE DISPLAY "22 F".
           IF A-OTHER > LOW-VALUE DISPLAY "23 T" ELSE DISPLAY "23 F".
           IF GRP = "1234" DISPLAY "24 T" ELSE DISPLAY "24 F".
           IF ZD-ITEM = A-DIGITS DISPLAY "25 T" ELSE DISPLAY "25 F".
           IF A-LONG NOT = A-OTHER DISPLAY "26 T" ELSE DISPLAY "26 F".
           IF N-COMP = 12 AND A-LONG = "AB" DISPLAY "27 T"
               ELSE DISPLAY "27 F".
           IF N-COMP = 11 AND A-LONG = "AB" DISPLAY "28 T"
               ELSE DISPLAY "28 F".
           IF N-COMP = 11 OR A-LONG = "AB" DISPLAY "29 T"
               ELSE DISPLAY "29 F".
           IF N-COMP = 11 OR A-LONG = "XY" DISPLAY "30 T"
               ELSE DISPLAY "30 F".
           IF NOT (N-COMP = 12 AND N-UNS = 40) DISPLAY "31 T"
               ELSE DISPLAY "31 F".
           IF (N-COMP = 11 OR N-UNS = 40) AND N-DISP > 12
               DISPLAY "32 T" ELSE DISPLAY "32 F".
           IF N-COMP = 12 AND N-UNS = 40 AND N-DISP < 12
               DISPLAY "33 T" ELSE DISPLAY "33 F".
           IF N-COMP = 12
               IF N-UNS = 41 DISPLAY "34 T" ELSE DISPLAY "34 F"
               END-IF
           ELSE
               DISPLAY "34 X"
           END-IF.
           IF N-COMP > 12 OR = 12 DISPLAY "35 T" ELSE DISPLAY "35 F".
           STOP RUN.
