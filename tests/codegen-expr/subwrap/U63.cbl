       IDENTIFICATION DIVISION.
       PROGRAM-ID. U63.
      * Unsigned binary items read by their whole value, chosen by the
      * case number read from standard input: an unsigned 9(18) COMP-5
      * item holding 2**63 + 1 as a subscript, a reference-modification
      * start and length, a DEPENDING ON value, SET of an index to it and
      * UP and DOWN BY it, and an unsigned 9(4) COMP-5 item holding 40000
      * as a subscript and as a start. Each is out of range by that value,
      * which the line names: never as the negative number of its bits;
      * a DEPENDING ON value above the maximum acts as the maximum without
      * --check-index, and 40000 reaches its element of a larger table.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CASE-NO    PIC 99.
       01 PB         PIC X(8) VALUE X'0100000000000080'.
       01 PV         REDEFINES PB PIC 9(18) COMP-5.
       01 U4         PIC 9(4) COMP-5.
       01 REC.
          05 PRE     PIC X(4) VALUE 'PREP'.
          05 T       PIC X(4) OCCURS 10 INDEXED BY IX VALUE 'AAAA'.
          05 POST    PIC X(4) VALUE 'POST'.
       01 OD.
          05 OT      PIC X OCCURS 1 TO 5 DEPENDING ON PV.
       01 BIG.
          05 BT      PIC X OCCURS 50000.
       01 X          PIC X(4).
       PROCEDURE DIVISION.
           ACCEPT CASE-NO
           MOVE 40000 TO U4
           SET IX TO 1
           EVALUATE CASE-NO
             WHEN 1 MOVE 'ZZZZ' TO T (PV)
             WHEN 2 DISPLAY T (PV)
             WHEN 3 MOVE 'Z' TO T (1) (PV:1)
             WHEN 4 MOVE T (1) (1:PV) TO X
             WHEN 5 MOVE 'Z' TO OT (1)
                    DISPLAY 'LEN ' FUNCTION LENGTH (OD)
             WHEN 6 SET IX TO PV
                    DISPLAY T (IX)
             WHEN 7 SET IX UP BY PV
                    DISPLAY T (IX)
             WHEN 8 SET IX DOWN BY PV
                    DISPLAY T (IX)
             WHEN 9 MOVE 'ZZZZ' TO T (U4)
             WHEN 10 MOVE T (1) (U4:1) TO X
             WHEN 11 MOVE 'Q' TO BT (U4)
                     DISPLAY 'BT ' BT (U4)
           END-EVALUATE
           DISPLAY 'REACHED ' T (1) ' ' T (2).
           STOP RUN.
