       IDENTIFICATION DIVISION.
       PROGRAM-ID. SAMEREC.
      * Files named in SAME RECORD AREA share one record area: a move
      * into the record of one is seen in the records of the others.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT FA ASSIGN TO "samerec-a.dat"
               ORGANIZATION IS SEQUENTIAL.
           SELECT FB ASSIGN TO "samerec-b.dat"
               ORGANIZATION IS SEQUENTIAL.
           SELECT FC ASSIGN TO "samerec-c.dat"
               ORGANIZATION IS SEQUENTIAL.
       I-O-CONTROL.
           SAME RECORD AREA FOR FA FB.
       DATA DIVISION.
       FILE SECTION.
       FD FA.
       01 FA-REC PIC X(4).
       FD FB.
       01 FB-REC.
          02 FB-HEAD PIC X(4).
          02 FB-TAIL PIC X(6).
       01 FB-REC2 PIC X(2).
       FD FC.
       01 FC-REC PIC X(4).
       PROCEDURE DIVISION.
           MOVE "ABCDEFGHIJ" TO FB-REC
           MOVE "WXYZ" TO FC-REC
           DISPLAY "FA " FA-REC
           DISPLAY "FB2 " FB-REC2
           MOVE "1234" TO FA-REC
           DISPLAY "FB " FB-REC
           DISPLAY "FC " FC-REC
           OPEN OUTPUT FA
           MOVE "REC1" TO FA-REC
           WRITE FA-REC
           CLOSE FA
           OPEN INPUT FA
           READ FA
           DISPLAY "FB AFTER READ " FB-HEAD
           CLOSE FA
           STOP RUN.
