       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUMDET.
      * SUM of a DETAIL group's printable items: each GENERATE of that
      * group adds the value the item prints for it, in a minor and a
      * major footing and in the FINAL one; GENERATE of another DETAIL
      * adds nothing; a SUM of a minor footing's counter still rolls
      * forward.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPT ASSIGN TO "sumdet.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  RPT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  TAB-VALUES.
           05 FILLER PIC X(8) VALUE "AX001015".
           05 FILLER PIC X(8) VALUE "AX020020".
           05 FILLER PIC X(8) VALUE "AY300105".
           05 FILLER PIC X(8) VALUE "BY004001".
           05 FILLER PIC X(8) VALUE "BY050999".
       01  TAB REDEFINES TAB-VALUES.
           05  T-ROW OCCURS 5.
               10  T-A PIC X.
               10  T-B PIC X.
               10  T-AMT PIC 9(3).
               10  T-DEC PIC 99V9.
       01  IX  PIC 9.
       01  KA  PIC X.
       01  KB  PIC X.
       01  AMT PIC 9(3).
       01  DEC PIC 99V9.
       01  QTY PIC 9(3) VALUE 7.
       REPORT SECTION.
       RD  R1 CONTROLS ARE FINAL KA KB.
       01  DL TYPE DE LINE PLUS 1.
           05 COLUMN 1 PIC X SOURCE KA.
           05 COLUMN 3 PIC X SOURCE KB.
           05 DL-P COLUMN 5 PIC 9(3) SOURCE AMT.
           05 DL-E COLUMN 9 PIC ZZ9.9 SOURCE DEC.
       01  DQ TYPE DE LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "QTY".
           05 COLUMN 5 PIC 9(3) SOURCE QTY.
       01  TYPE CF KB LINE PLUS 1.
           05 COLUMN 1 PIC X(4) VALUE "CF-B".
           05 COLUMN 6 PIC X SOURCE KB.
           05 SB COLUMN 10 PIC 9(4) SUM DL-P.
           05 COLUMN 16 PIC ZZZ9.9 SUM DL-E.
       01  TYPE CF KA LINE PLUS 1.
           05 COLUMN 1 PIC X(4) VALUE "CF-A".
           05 COLUMN 6 PIC X SOURCE KA.
           05 COLUMN 10 PIC 9(4) SUM DL-P.
           05 COLUMN 16 PIC 9(4) SUM SB.
       01  TYPE CF FINAL LINE PLUS 1.
           05 COLUMN 1 PIC X(5) VALUE "FINAL".
           05 COLUMN 10 PIC 9(4) SUM DL-P.
           05 COLUMN 16 PIC 9(4) SUM AMT.
           05 COLUMN 22 PIC ZZZ9.9 SUM DL-E.
       PROCEDURE DIVISION.
       MAIN-P.
           OPEN OUTPUT RPT.
           INITIATE R1.
           PERFORM VARYING IX FROM 1 BY 1 UNTIL IX > 5
               MOVE T-A (IX) TO KA
               MOVE T-B (IX) TO KB
               MOVE T-AMT (IX) TO AMT
               MOVE T-DEC (IX) TO DEC
               GENERATE DL
               IF IX = 2
                   GENERATE DQ
               END-IF
           END-PERFORM.
           TERMINATE R1.
           CLOSE RPT.
           STOP RUN.
