       IDENTIFICATION DIVISION.
       PROGRAM-ID. DATAFX.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  GRP USAGE COMP.
           05  G-A PIC S9(4).
           05  G-SUB.
               10  G-B PIC S9(9).
       01  TBL-REC.
           05  TBL-ENTRY OCCURS 4 INDEXED BY TBL-IX PIC X(3).
       01  SYNC-REC.
           05  S-A PIC X.
           05  S-B PIC S9(9) COMP SYNC.
       01  EVEN-REC.
           05  E-A PIC X(2).
           05  E-B PIC S9(4) COMP SYNC.
       01  NEST-REC.
           05  N-A PIC X.
           05  N-GRP.
               10  N-B PIC S9(4) COMP SYNC.
       01  PAD-REC.
           05  PAD-OCC OCCURS 3.
               10  P-A PIC X(2).
               10  P-B PIC S9(9) COMP SYNC.
               10  P-C PIC X.
       01  FLAG PIC X.
           88  FLAG-ON VALUE "Y".
       PROCEDURE DIVISION.
           STOP RUN.
