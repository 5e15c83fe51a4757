       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROCDIV.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO INDD
               FILE STATUS IS IN-STAT.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC           PIC X(80).
       WORKING-STORAGE SECTION.
       01  IN-STAT          PIC XX.
       01  A                PIC 9(4) VALUE 1.
       01  B                PIC 9(4) VALUE 2.
       01  C                PIC 9(4).
       01  K                PIC 9 VALUE 1.
       01  R                PIC 9(4).
       01  PGM              PIC X(8) VALUE "SUBPGM".
       LINKAGE SECTION.
       01  P1               PIC X(4).
       01  P2               PIC 9(4).
       PROCEDURE DIVISION USING P1 P2 RETURNING R.
       DECLARATIVES.
       ERR-SECTION SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON IN-FILE.
       ERR-PARA.
           DISPLAY "I-O ERROR " IN-STAT.
       LBL-SECTION SECTION.
           USE AFTER STANDARD BEGINNING FILE LABEL PROCEDURE ON IN-FILE.
       DBG-SECTION SECTION.
           USE FOR DEBUGGING ON ALL PROCEDURES.
       END DECLARATIVES.
       MAIN-SECTION SECTION 10.
       MAIN-PARA.
           ADD A TO B ROUNDED ON SIZE ERROR DISPLAY "SIZE"
               NOT ON SIZE ERROR CONTINUE
           END-ADD
           ADD A B GIVING C
           CALL "SUBPGM" USING BY REFERENCE A BY CONTENT B
               BY VALUE K OMITTED
               ON EXCEPTION DISPLAY "NO SUBPGM"
           END-CALL
           CALL PGM
           EVALUATE A ALSO TRUE
               WHEN 1 THRU 5 ALSO B > 1
                   DISPLAY "LOW"
               WHEN OTHER
                   DISPLAY "HIGH"
           END-EVALUATE
           GO TO P-A P-B DEPENDING ON K
           DISPLAY "X" UPON CONSOLE WITH NO ADVANCING
           DIVIDE A INTO B GIVING C REMAINDER R
           COMPUTE C ROUNDED = (A + B) * 2 - -1
           CANCEL PGM
           CLOSE IN-FILE WITH LOCK.
       P-A.
           ALTER P-B TO PROCEED TO P-C
           ENTRY "ALTENTRY" USING P1.
           IF A = 1 NEXT SENTENCE END-IF.
       P-B.
           GO TO P-C.
       P-C.
           PERFORM UNTIL A > 5 EXIT PERFORM END-PERFORM
           EXIT PROGRAM.
