       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWALTMC.
      * An ALTER of the main procedures changes the GO TO of a USE BEFORE
      * REPORTING procedure both where the report writer runs it and in
      * the copy that the main procedures perform: CNT=00000042.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRTF ASSIGN TO PRTOUT ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD PRTF REPORT IS RP.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9(8) VALUE 0.
       REPORT SECTION.
       RD RP.
       01 DL TYPE DETAIL.
          05 LINE PLUS 1 COLUMN 1 PIC 9(8) SOURCE CNT.
       PROCEDURE DIVISION.
       DECLARATIVES.
       DS1 SECTION.
           USE BEFORE REPORTING DL.
       DG.
           GO TO DA.
       DA.
           ADD 1 TO CNT.
       DB.
           ADD 10 TO CNT.
       END DECLARATIVES.
       MAIN SECTION.
       M0.
           OPEN OUTPUT PRTF
           INITIATE RP
           PERFORM DG THRU DB
           GENERATE DL
           ALTER DG TO PROCEED TO DB
           PERFORM DG THRU DB
           GENERATE DL
           TERMINATE RP
           CLOSE PRTF
           DISPLAY 'CNT=' CNT
           STOP RUN.
