      * Record and line sequential files written to a device that is
      * always full: the WRITE that meets it and CLOSE give 34 (no room),
      * as a full disk does, and every WRITE after it fails too.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FULLDEV.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO FULLF FILE STATUS ST.
           SELECT L ASSIGN TO FULLL ORGANIZATION LINE SEQUENTIAL
               FILE STATUS ST.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 R PIC X(100).
       FD L.
       01 RL PIC X(100).
       WORKING-STORAGE SECTION.
       01 ST PIC XX.
       01 I PIC 9(5).
       PROCEDURE DIVISION.
           OPEN OUTPUT F
           DISPLAY "OPEN F " ST
           MOVE ALL "R" TO R
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5000 OR ST NOT = "00"
               WRITE R
           END-PERFORM
           DISPLAY "WRITE F " ST
           WRITE R
           DISPLAY "WRITE F " ST
           CLOSE F
           DISPLAY "CLOSE F " ST
           OPEN OUTPUT L
           DISPLAY "OPEN L " ST
           MOVE "ONE LINE" TO RL
           WRITE RL
           DISPLAY "WRITE L " ST
           CLOSE L
           DISPLAY "CLOSE L " ST
           STOP RUN.
