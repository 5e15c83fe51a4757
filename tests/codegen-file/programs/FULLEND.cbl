      * Three files on a device that is always full, left open at STOP
      * RUN. T's WRITE met the full device and told the program (34).
      * V's three records got 00, and the delayed write of the handler
      * failed while the program waited; U's three records got 00 and
      * still wait to be written. The end of the run, which cannot
      * write the records of U and V, ends with 255 and a line naming
      * each of them, none for T.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. FULLEND.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT T ASSIGN TO FULLT FILE STATUS TS.
           SELECT U ASSIGN TO FULLU FILE STATUS US.
           SELECT V ASSIGN TO FULLV FILE STATUS VS.
       DATA DIVISION.
       FILE SECTION.
       FD T.
       01 TR PIC X(100).
       FD U.
       01 UR PIC X(100).
       FD V.
       01 VR PIC X(100).
       WORKING-STORAGE SECTION.
       01 TS PIC XX.
       01 US PIC XX.
       01 VS PIC XX.
       01 I PIC 9(5).
       01 T0 PIC 9(8).
       01 T1 PIC 9(8).
       PROCEDURE DIVISION.
           OPEN OUTPUT T U V
           MOVE ALL 'T' TO TR
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 5000 OR TS NOT = '00'
               WRITE TR
           END-PERFORM
           DISPLAY 'T ' TS
           MOVE ALL 'V' TO VR
           PERFORM 3 TIMES
               WRITE VR
               DISPLAY 'V ' VS
           END-PERFORM
           ACCEPT T0 FROM TIME
           MOVE T0 TO T1
           PERFORM UNTIL T1 - T0 > 150 OR T1 < T0
               ACCEPT T1 FROM TIME
           END-PERFORM
           MOVE ALL 'U' TO UR
           PERFORM 3 TIMES
               WRITE UR
               DISPLAY 'U ' US
           END-PERFORM
           STOP RUN.
