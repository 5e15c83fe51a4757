       IDENTIFICATION DIVISION.
       PROGRAM-ID. MERGEMISS.
      * MERGE USING a file that does not exist: the run ends naming
      * the USING file, not the merge file.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'no-such-in'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT OUT-FILE ASSIGN TO 'out.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT IN2 ASSIGN TO 'in.txt'
               ORGANIZATION LINE SEQUENTIAL.
           SELECT WRK ASSIGN TO 'wrk.tmp'.
       DATA DIVISION.
       FILE SECTION.
       FD IN-FILE.
       01 IN-REC PIC X(10).
       FD IN2.
       01 IN2-REC PIC X(10).
       FD OUT-FILE.
       01 OUT-REC PIC X(10).
       SD WRK.
       01 WRK-REC PIC X(10).
       PROCEDURE DIVISION.
           MERGE WRK ON ASCENDING KEY WRK-REC
               USING IN-FILE IN2 GIVING OUT-FILE
           DISPLAY 'AFTER MERGE'
           STOP RUN.
