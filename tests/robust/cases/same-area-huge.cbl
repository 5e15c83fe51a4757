      * Files sharing a record area of 2 GB: the area counts against the
      * program's storage, as an item of its size would.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SAMEHUGE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT FA ASSIGN "samehuge-a.dat".
           SELECT FB ASSIGN "samehuge-b.dat".
       I-O-CONTROL.
           SAME FA FB.
       DATA DIVISION.
       FILE SECTION.
       FD FA.
       01 RA PIC X(4).
       FD FB.
       01 RB PIC X(2147483647).
       PROCEDURE DIVISION.
           STOP RUN.
