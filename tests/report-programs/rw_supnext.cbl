       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWSUPNX.
      * SUPPRESS PRINTING in a USE BEFORE REPORTING procedure leaves the
      * group's NEXT GROUP unapplied along with its lines: the next group
      * presented goes where it would without the suppressed one. Each
      * report gives the report heading (always suppressed), the control
      * heading (suppressed for K 2), the detail (suppressed for I 1 and
      * I 4) and the control footing (suppressed for K 2 and 3) another
      * of the forms NEXT PAGE, PLUS n and a line number. The sums still
      * take the suppressed details and roll into the final total. R3's
      * report heading lies above HEADING: suppressed, it leaves the page
      * heading at HEADING. R4: a suppressed detail first on the page
      * leaves FIRST DETAIL to the next one; one within the page leaves
      * LINE-COUNTER as it was.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "supnext1.rpt".
           SELECT F2 ASSIGN TO "supnext2.rpt".
           SELECT F3 ASSIGN TO "supnext3.rpt".
           SELECT F4 ASSIGN TO "supnext4.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  F1 REPORT IS R1.
       FD  F2 REPORT IS R2.
       FD  F3 REPORT IS R3.
       FD  F4 REPORT IS R4.
       WORKING-STORAGE SECTION.
       01  I    PIC 9.
       01  K    PIC 9.
       01  AMT  PIC 9.
       REPORT SECTION.
       RD  R1 CONTROLS ARE FINAL K PAGE LIMIT 24 HEADING 1
           FIRST DETAIL 3 LAST DETAIL 20 FOOTING 22.
       01  RH1 TYPE REPORT HEADING NEXT GROUP NEXT PAGE.
           05  LINE 1 COLUMN 1 PIC X(6) VALUE "REPORT".
       01  TYPE PAGE HEADING.
           05  LINE 1.
               10 COLUMN 1 PIC X(4) VALUE "PAGE".
               10 COLUMN 6 PIC 9 SOURCE PAGE-COUNTER OF R1.
       01  CH1 TYPE CONTROL HEADING K NEXT GROUP 9.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "HEAD".
               10 COLUMN 6 PIC 9 SOURCE K.
       01  DL1 TYPE DETAIL NEXT GROUP PLUS 2.
           05  LINE PLUS 1.
               10 COLUMN 3 PIC X(3) VALUE "DET".
               10 COLUMN 7 PIC 9 SOURCE I.
       01  CF1 TYPE CONTROL FOOTING K NEXT GROUP NEXT PAGE.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "FOOT".
               10 COLUMN 6 PIC 9 SOURCE K.
               10 S1 COLUMN 8 PIC Z9 SUM AMT.
       01  TYPE CONTROL FOOTING FINAL.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(5) VALUE "TOTAL".
               10 COLUMN 8 PIC Z9 SUM S1.
       RD  R2 CONTROLS ARE FINAL K PAGE LIMIT 24 HEADING 1
           FIRST DETAIL 3 LAST DETAIL 20 FOOTING 22.
       01  RH2 TYPE REPORT HEADING NEXT GROUP PLUS 3.
           05  LINE 1 COLUMN 1 PIC X(6) VALUE "REPORT".
       01  TYPE PAGE HEADING.
           05  LINE 1.
               10 COLUMN 1 PIC X(4) VALUE "PAGE".
               10 COLUMN 6 PIC 9 SOURCE PAGE-COUNTER OF R2.
       01  CH2 TYPE CONTROL HEADING K NEXT GROUP NEXT PAGE.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "HEAD".
               10 COLUMN 6 PIC 9 SOURCE K.
       01  DL2 TYPE DETAIL NEXT GROUP 12.
           05  LINE PLUS 1.
               10 COLUMN 3 PIC X(3) VALUE "DET".
               10 COLUMN 7 PIC 9 SOURCE I.
       01  CF2 TYPE CONTROL FOOTING K NEXT GROUP PLUS 2.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "FOOT".
               10 COLUMN 6 PIC 9 SOURCE K.
               10 S2 COLUMN 8 PIC Z9 SUM AMT.
       01  TYPE CONTROL FOOTING FINAL.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(5) VALUE "TOTAL".
               10 COLUMN 8 PIC Z9 SUM S2.
       RD  R3 CONTROLS ARE FINAL K PAGE LIMIT 24 HEADING 2
           FIRST DETAIL 3 LAST DETAIL 20 FOOTING 22.
       01  RH3 TYPE REPORT HEADING NEXT GROUP 4.
           05  LINE 1 COLUMN 1 PIC X(6) VALUE "REPORT".
       01  TYPE PAGE HEADING.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "PAGE".
               10 COLUMN 6 PIC 9 SOURCE PAGE-COUNTER OF R3.
       01  CH3 TYPE CONTROL HEADING K NEXT GROUP PLUS 2.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "HEAD".
               10 COLUMN 6 PIC 9 SOURCE K.
       01  DL3 TYPE DETAIL NEXT GROUP NEXT PAGE.
           05  LINE PLUS 1.
               10 COLUMN 3 PIC X(3) VALUE "DET".
               10 COLUMN 7 PIC 9 SOURCE I.
       01  CF3 TYPE CONTROL FOOTING K NEXT GROUP 15.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(4) VALUE "FOOT".
               10 COLUMN 6 PIC 9 SOURCE K.
               10 S3 COLUMN 8 PIC Z9 SUM AMT.
       01  TYPE CONTROL FOOTING FINAL.
           05  LINE PLUS 1.
               10 COLUMN 1 PIC X(5) VALUE "TOTAL".
               10 COLUMN 8 PIC Z9 SUM S3.
       RD  R4 PAGE LIMIT 12 HEADING 1 FIRST DETAIL 4.
       01  TYPE PAGE HEADING.
           05  LINE 1.
               10 COLUMN 1 PIC X(4) VALUE "PAGE".
               10 COLUMN 6 PIC 9 SOURCE PAGE-COUNTER OF R4.
       01  DL4 TYPE DETAIL.
           05  LINE PLUS 2.
               10 COLUMN 3 PIC X(3) VALUE "DET".
               10 COLUMN 7 PIC 9 SOURCE I.
               10 COLUMN 9 PIC 99 SOURCE LINE-COUNTER OF R4.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-RH1 SECTION.
           USE BEFORE REPORTING RH1.
       D-RH1-1.
           SUPPRESS PRINTING.
       D-RH2 SECTION.
           USE BEFORE REPORTING RH2.
       D-RH2-1.
           SUPPRESS PRINTING.
       D-RH3 SECTION.
           USE BEFORE REPORTING RH3.
       D-RH3-1.
           SUPPRESS PRINTING.
       D-CH1 SECTION.
           USE BEFORE REPORTING CH1.
       D-CH1-1.
           IF K = 2 SUPPRESS PRINTING END-IF.
       D-CH2 SECTION.
           USE BEFORE REPORTING CH2.
       D-CH2-1.
           IF K = 2 SUPPRESS PRINTING END-IF.
       D-CH3 SECTION.
           USE BEFORE REPORTING CH3.
       D-CH3-1.
           IF K = 2 SUPPRESS PRINTING END-IF.
       D-DL1 SECTION.
           USE BEFORE REPORTING DL1.
       D-DL1-1.
           IF I = 1 OR I = 4 SUPPRESS PRINTING END-IF.
       D-DL2 SECTION.
           USE BEFORE REPORTING DL2.
       D-DL2-1.
           IF I = 1 OR I = 4 SUPPRESS PRINTING END-IF.
       D-DL3 SECTION.
           USE BEFORE REPORTING DL3.
       D-DL3-1.
           IF I = 1 OR I = 4 SUPPRESS PRINTING END-IF.
       D-DL4 SECTION.
           USE BEFORE REPORTING DL4.
       D-DL4-1.
           IF I = 1 OR I = 4 SUPPRESS PRINTING END-IF.
       D-CF1 SECTION.
           USE BEFORE REPORTING CF1.
       D-CF1-1.
           IF K > 1 SUPPRESS PRINTING END-IF.
       D-CF2 SECTION.
           USE BEFORE REPORTING CF2.
       D-CF2-1.
           IF K > 1 SUPPRESS PRINTING END-IF.
       D-CF3 SECTION.
           USE BEFORE REPORTING CF3.
       D-CF3-1.
           IF K > 1 SUPPRESS PRINTING END-IF.
       END DECLARATIVES.
       MAIN SECTION.
       M-1.
           OPEN OUTPUT F1 F2 F3 F4.
           INITIATE R1 R2 R3 R4.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5
              COMPUTE K = (I + 1) / 2
              MOVE I TO AMT
              GENERATE DL1
              GENERATE DL2
              GENERATE DL3
              GENERATE DL4
           END-PERFORM.
           TERMINATE R1 R2 R3 R4.
           CLOSE F1 F2 F3 F4.
           STOP RUN.
