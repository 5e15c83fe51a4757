       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTS.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           ALPHABET alpha IS NATIVE.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "F".
           SELECT A ASSIGN TO "A".
           SELECT B ASSIGN TO "B".
           SELECT C ASSIGN TO "C".
       DATA DIVISION.
       FILE SECTION.
       SD F.
       01 SR.
          05 K1 PIC X.
          05 K2 PIC X.
          05 K3 PIC X.
       FD A.
       01 AR PIC X(3).
       FD B.
       01 BR PIC X(3).
       FD C.
       01 CR PIC X(3).
       WORKING-STORAGE SECTION.
       01 W PIC X(3).
       PROCEDURE DIVISION.
       MAIN SECTION.
       M1.
           SORT F ON ASCENDING KEY K1 K2 ON descending KEY K3
               WITH DUPLICATES COLLATING SEQUENCE alpha
               USING A B GIVING C.
           SORT F ON ASCENDING K1
               input procedure P1 THRU P2
               OUTPUT PROCEDURE IS P3.
           MERGE F ON ASCENDING KEY K1 COLLATING SEQUENCE alpha
               USING a B GIVING C.
           STOP RUN.
       P1.
           RELEASE SR FROM W.
           RELEASE SR.
       P2.
           EXIT.
       P3.
           RETURN f INTO W AT END CONTINUE
               NOT AT END CONTINUE
           END-RETURN.
           RETURN F RECORD AT END CONTINUE.
