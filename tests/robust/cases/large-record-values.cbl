       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGREC.
      * A record of values around a large table: its image is written at
      * the start, not into the program
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 HDR PIC X(3) VALUE "HDR".
          05 E OCCURS 20000000.
             10 A PIC X(2) VALUE "ab".
             10 N PIC 9(3) VALUE 7.
             10 P PIC S9(3) COMP-3 VALUE -5.
             10 B PIC S9(4) COMP VALUE -2.
          05 TRL PIC X(3) VALUE "TRL".
       01 SMALL.
          05 S-A PIC X(2) VALUE "xy".
          05 S-T PIC 9 VALUE 3 OCCURS 40000.
       PROCEDURE DIVISION.
           DISPLAY HDR A (1) N (1) P (1) B (1) TRL
           DISPLAY A (20000000) N (20000000) P (20000000) B (20000000)
           DISPLAY S-A S-T (1) S-T (40000)
           STOP RUN.
