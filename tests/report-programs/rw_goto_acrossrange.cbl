       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWGOACR.
      * A range of three sections performed from a USE BEFORE REPORTING
      * procedure and from the main procedures: within the copy that the
      * declarative runs, a GO TO from one section to a paragraph or the
      * start of another section of the range, and an altered GO TO sent
      * to a paragraph or a section further on, go to the copies of their
      * targets, as they do in the main procedures. An ALTER run in the copy
      * holds for the main procedures' GO TO, and one run there for the
      * copy's.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPF ASSIGN TO "DRW".
       DATA DIVISION.
       FILE SECTION.
       FD RPF REPORT IS RPT.
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 0.
       REPORT SECTION.
       RD RPT.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-RW SECTION.
           USE BEFORE REPORTING DL.
       D-RW-P.
           DISPLAY 'DECL'.
           PERFORM S1 THRU S3.
           DISPLAY 'DECL END'.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           DISPLAY 'MAIN'.
           PERFORM S1 THRU S3.
           ALTER S1X TO PROCEED TO S3.
           GENERATE DL.
           ALTER S1X TO PROCEED TO S2B.
           GENERATE DL.
           DISPLAY 'MAIN'.
           PERFORM S1 THRU S3.
           TERMINATE RPT.
           CLOSE RPF.
           DISPLAY 'END'.
           STOP RUN.
       S1 SECTION.
       S1A.
           ADD 1 TO I.
           DISPLAY 'S1A ' I.
       S1X.
           GO TO S2B.
       S1B.
           DISPLAY 'S1B NEVER'.
       S2 SECTION.
       S2A.
           DISPLAY 'S2A NEVER'.
       S2B.
           DISPLAY 'S2B'.
           ALTER S1X TO PROCEED TO S3B.
           GO TO S3.
       S2C.
           DISPLAY 'S2C NEVER'.
       S3 SECTION.
           DISPLAY 'S3'.
       S3A.
           DISPLAY 'S3A'.
       S3B.
           DISPLAY 'S3B'.
