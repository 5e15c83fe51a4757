       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGREC.
      * A record of 2 GiB less one byte leaves no room for the code
      * that addresses it: refused at compile time, not at the link.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "f.dat".
       DATA DIVISION.
       FILE SECTION.
       FD  F.
       01  R PIC X(2147483647).
       PROCEDURE DIVISION.
           DISPLAY "OK".
           STOP RUN.
