       IDENTIFICATION DIVISION.
       PROGRAM-ID. IMPLMOVE.
      * The implied moves of WRITE, REWRITE and RELEASE FROM and of
      * UNSTRING INTO follow the MOVE rules: none of these is allowed.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "f1.dat".
           SELECT SF ASSIGN TO "sf.tmp".
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 F1R PIC X(10).
       SD SF.
       01 SR PIC X(10).
       WORKING-STORAGE SECTION.
       01  PTR        POINTER.
       01  FP         COMP-2.
       01  IX1        INDEX.
       01  D          PIC X(20).
       01  T.
           05 TE PIC X OCCURS 3 INDEXED BY TI.
       PROCEDURE DIVISION.
           WRITE F1R FROM PTR
           REWRITE F1R FROM TI
           WRITE F1R FROM FP
           SORT SF ON ASCENDING KEY SR INPUT PROCEDURE P1 GIVING F1
           UNSTRING D DELIMITED "," INTO D PTR FP IX1
           STOP RUN.
       P1.
           RELEASE SR FROM IX1.
