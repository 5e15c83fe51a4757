       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILEFX.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MULTI-FILE ASSIGN TO "multi.dat".
           SELECT PRINT-FILE ASSIGN TO "print.dat".
           SELECT VAR-FILE ASSIGN TO "var.dat".
       DATA DIVISION.
       FILE SECTION.
       FD  MULTI-FILE.
       01  REC-A PIC X(10).
       01  REC-B PIC X(20).
       01  REC-C PIC X(5).
       FD  PRINT-FILE
           LINAGE IS 60 LINES.
       01  PRINT-LINE PIC X(132).
       FD  VAR-FILE.
       01  VAR-1.
           05  V1-N PIC 99.
           05  V1-T OCCURS 8 TO 48 DEPENDING ON V1-N PIC X.
       01  VAR-2.
           05  V2-N PIC 99.
           05  V2-T OCCURS 18 TO 78 DEPENDING ON V2-N PIC X.
       WORKING-STORAGE SECTION.
       01  W PIC X.
       PROCEDURE DIVISION.
           STOP RUN.
