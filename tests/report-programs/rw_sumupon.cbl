      * SUM with UPON (only the named DETAIL adds) and RESET ON (a total
      * that runs on over the control breaks of a minor control); a
      * group without the named DETAIL, the first one too, sums to zero.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUMUP.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "sumupon.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  KA  PIC X.
       01  KB  PIC X.
       01  AMT PIC 9(3).
       01  I   PIC 99.
       01  ROWS.
           05 FILLER PIC X(12) VALUE "AA010AB020AB".
           05 FILLER PIC X(12) VALUE "030BA040BB05".
           05 FILLER PIC X(11) VALUE "0BB060CC070".
       01  TAB REDEFINES ROWS.
           05 ROW OCCURS 7.
              10 R-A   PIC X.
              10 R-B   PIC X.
              10 R-AMT PIC 999.
       REPORT SECTION.
       RD  R1 CONTROLS ARE FINAL KA KB PAGE LIMIT 40.
       01  DA TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(2) VALUE "DA".
           05 COLUMN 4 PIC X SOURCE KA.
           05 COLUMN 5 PIC X SOURCE KB.
           05 COLUMN 7 PIC ZZ9 SOURCE AMT.
       01  DB TYPE DETAIL LINE PLUS 1.
           05 COLUMN 1 PIC X(2) VALUE "DB".
           05 COLUMN 7 PIC ZZ9 SOURCE AMT.
       01  TYPE CONTROL FOOTING KB LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "CFB".
           05 COLUMN 7 PIC ZZZ9 SUM AMT UPON DA.
           05 COLUMN 13 PIC ZZZ9 SUM AMT RESET ON KA.
       01  TYPE CONTROL FOOTING KA LINE PLUS 1.
           05 COLUMN 1 PIC X(3) VALUE "CFA".
           05 COLUMN 7 PIC ZZZ9 SUM AMT.
       01  TYPE CONTROL FOOTING FINAL LINE PLUS 1.
           05 COLUMN 1 PIC X(5) VALUE "TOTAL".
           05 COLUMN 7 PIC ZZZ9 SUM AMT.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 7
              MOVE R-A (I) TO KA
              MOVE R-B (I) TO KB
              MOVE R-AMT (I) TO AMT
              IF I = 1 OR I = 3 OR I = 5 OR I = 7
                 GENERATE DB
              ELSE
                 GENERATE DA
              END-IF
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
