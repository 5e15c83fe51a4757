      * USE BEFORE REPORTING procedures: SUPPRESS PRINTING of a DETAIL
      * (its amount still goes into the footing's sum) and of a CONTROL
      * HEADING, and a procedure that sets an item its footing prints.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWDECL.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRT ASSIGN TO "declsup.rpt".
       DATA DIVISION.
       FILE SECTION.
       FD  PRT REPORT IS R1.
       WORKING-STORAGE SECTION.
       01  K     PIC 9.
       01  AMT   PIC 99.
       01  I     PIC 9.
       01  NOTE-TEXT PIC X(5).
       01  SEEN  PIC 9 VALUE 0.
       REPORT SECTION.
       RD  R1 CONTROL IS K PAGE LIMIT 30.
       01  CHK TYPE CONTROL HEADING K LINE PLUS 1.
           05 COLUMN 1 PIC X(5) VALUE "GROUP".
           05 COLUMN 7 PIC 9 SOURCE K.
       01  DL TYPE DETAIL LINE PLUS 1.
           05 COLUMN 3 PIC 99 SOURCE AMT.
       01  CFK TYPE CONTROL FOOTING K LINE PLUS 1.
           05 COLUMN 1 PIC X(5) SOURCE NOTE-TEXT.
           05 COLUMN 7 PIC ZZ9 SUM AMT.
           05 COLUMN 11 PIC 9 SOURCE SEEN.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-DL SECTION.
           USE BEFORE REPORTING DL.
       D-DL-1.
           ADD 1 TO SEEN.
           IF AMT = 0
              SUPPRESS PRINTING
           END-IF.
       D-CH SECTION.
           USE BEFORE REPORTING CHK.
       D-CH-1.
           IF K = 2
              SUPPRESS PRINTING
           END-IF.
       D-CF SECTION.
           USE BEFORE REPORTING CFK.
       D-CF-1.
           IF K = 1
              MOVE "ONE" TO NOTE-TEXT
           ELSE
              MOVE "OTHER" TO NOTE-TEXT
           END-IF.
       END DECLARATIVES.
       MAIN SECTION.
       M-1.
           OPEN OUTPUT PRT.
           INITIATE R1.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 6
              COMPUTE K = (I + 1) / 2
              IF I = 2 OR I = 5
                 MOVE 0 TO AMT
              ELSE
                 COMPUTE AMT = I * 10
              END-IF
              GENERATE DL
           END-PERFORM.
           TERMINATE R1.
           CLOSE PRT.
           STOP RUN.
