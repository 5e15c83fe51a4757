       IDENTIFICATION DIVISION.
       PROGRAM-ID. RWRANGE.
      * PERFORM ranges between a USE BEFORE REPORTING procedure and the
      * other procedures, both ways: a THRU range of paragraphs with a
      * nested PERFORM, NEXT SENTENCE, EXIT PERFORM and GO TO inside it,
      * a section with sentences before its paragraphs, and the report
      * declarative performed from the main procedures.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPF ASSIGN TO "DRW".
       DATA DIVISION.
       FILE SECTION.
       FD RPF REPORT IS RPT.
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 0.
       01 K PIC 9(4) VALUE 0.
       01 T PIC 9(4) VALUE 0.
       REPORT SECTION.
       RD RPT.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-RW SECTION.
           USE BEFORE REPORTING DL.
       D-RW-P.
           DISPLAY 'DECL ' I.
           PERFORM P1 THRU P3.
           PERFORM S2.
       D-RW-Q.
           DISPLAY 'DECL END ' I.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2
             GENERATE DL
           END-PERFORM.
           TERMINATE RPT.
           CLOSE RPF.
           PERFORM D-RW.
           DISPLAY 'T ' T.
           STOP RUN.
       P1.
           ADD 1 TO T.
           PERFORM Q.
           IF I = 2 NEXT SENTENCE ELSE DISPLAY 'P1 ODD'.
           DISPLAY 'P1 ' I.
       P2.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 5
             IF K = 3 EXIT PERFORM END-IF
             ADD 1 TO T
           END-PERFORM.
           GO TO P3.
       P2-SKIPPED.
           DISPLAY 'NEVER'.
       P3.
           DISPLAY 'P3 ' K.
       Q.
           DISPLAY 'Q'.
       S2 SECTION.
           DISPLAY 'S2 HEAD'.
       S2-P.
           DISPLAY 'S2 PARA'.
