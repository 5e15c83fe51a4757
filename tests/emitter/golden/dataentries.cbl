       IDENTIFICATION DIVISION.
       PROGRAM-ID. DATAENT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REC-A IS EXTERNAL.
           05  A-NUM        PIC S9(5)V99 SIGN IS LEADING SEPARATE
                            CHARACTER VALUE IS -123.45.
           05  A-TEXT       PIC X(10) JUSTIFIED RIGHT
                            VALUE 'ABC'.
           05  A-ZERO       PIC 9(4) BLANK WHEN ZERO VALUE ZERO.
           05  A-BIN        PIC 9(9) USAGE IS COMP SYNC RIGHT.
           05  A-ALL        PIC X(6) VALUE ALL "*-".
           05  FILLER       PIC X.
           05               PIC X.
       01  REC-B REDEFINES REC-A.
           05  B-TEXT       PIC X(20).
       01  REC-G IS GLOBAL.
           05  G-COUNT      PIC 99 VALUE 3.
           05  G-TABLE OCCURS 1 TO 10 TIMES DEPENDING ON G-COUNT
                       ASCENDING KEY IS G-KEY G-VAL
                       DESCENDING G-VAL
                       INDEXED BY G-IX G-IX2.
               10  G-KEY    PIC X(3).
               10  G-VAL    PIC 9(3) PACKED-DECIMAL.
       01  REC-N.
           05  N-TEXT       PIC N(4) USAGE NATIONAL.
       01  FLAGS            PIC X.
           88  FLAG-ON      VALUE "Y" "y".
           88  FLAG-RANGE   VALUES ARE "A" THRU "F" "X" THROUGH "Z".
       66  FLAGS-ALL RENAMES A-NUM THRU A-TEXT.
       66  FLAGS-ONE RENAMES B-TEXT IN REC-B.
       77  WS-LONG          PIC X(60) VALUE "A LITERAL THAT RUNS PAST TH
      -"E END OF THE LINE".
       77  WS-QUAL          PIC X VALUE LOW-VALUES.
       LOCAL-STORAGE SECTION.
       01  LS-ITEM          PIC 9 VALUE 1.
       LINKAGE SECTION.
       01  LK-ITEM          PIC X(8).
       01  LK-DATE          PIC 9(6) DATE FORMAT YYXXXX.
