      * Large items filled at run time: INITIALIZE of items of spaces,
      * figurative constants moved to large receivers, and LOCAL-STORAGE
      * values set again at each CALL, and large tables with a VALUE in
      * every occurrence of an OCCURS group.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGINIT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BIGA PIC X(150000).
       01 G.
          05 G1 PIC X(100001).
          05 G2 PIC A(3).
       01 M.
          05 M1 PIC X(100001).
          05 M2 PIC 9(3).
       01 T.
          05 TE PIC X(70000) OCCURS 2.
       01 N.
          05 NA OCCURS 3.
             10 NB PIC X(2) VALUE "NB".
             10 NC PIC X OCCURS 150000 VALUE "C".
       PROCEDURE DIVISION.
           MOVE ALL "AB" TO BIGA.
           DISPLAY "[" BIGA(1:3) "|" BIGA(149999:2) "]".
           INITIALIZE BIGA.
           DISPLAY "[" BIGA(1:3) "|" BIGA(149999:2) "]".
           MOVE ALL "C" TO G.
           INITIALIZE G.
           DISPLAY "[" G1(1:2) "|" G1(100000:2) "|" G2 "]".
           MOVE ALL "D" TO M.
           INITIALIZE M.
           DISPLAY "[" M1(1:2) "|" M1(100000:2) "|" M2 "]".
           MOVE ZEROS TO BIGA.
           DISPLAY "[" BIGA(1:3) "|" BIGA(149999:2) "]".
           MOVE ALL "XYZ" TO G.
           DISPLAY "[" G1(1:4) "|" G1(99999:3) "|" G2 "]".
           MOVE HIGH-VALUES TO M.
           IF M1(1:1) = HIGH-VALUE AND M2 = HIGH-VALUES
              DISPLAY "HIGH"
           END-IF.
           MOVE QUOTES TO TE(2).
           MOVE SPACES TO TE(1).
           DISPLAY "[" TE(1)(1:2) "|" TE(2)(1:2) "|" TE(2)(69999:2) "]".
           MOVE ALL "Q" TO T.
           INITIALIZE TE(2).
           DISPLAY "[" TE(1)(70000:1) "|" TE(2)(1:2) "]".
           DISPLAY "[" NB(1) NC(1, 1) NC(2, 150000) NC(3, 77777)
               NB(3) "]".
           CALL "BIGLOCAL".
           CALL "BIGLOCAL".
           STOP RUN.
       END PROGRAM BIGINIT.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGLOCAL.
       DATA DIVISION.
       LOCAL-STORAGE SECTION.
       01 L1 PIC X(5000) VALUE "LOCAL".
       01 L2.
          05 L21 PIC X(4000).
          05 L22 PIC 9(4) VALUE 12.
       01 L3 PIC X(8000).
       01 L4 PIC X(150000) VALUE "BIG".
       01 LT.
          05 LA OCCURS 2.
             10 LC PIC X OCCURS 120000 VALUE "L".
       PROCEDURE DIVISION.
           DISPLAY "[" L1(1:6) "|" L22 "|" L4(1:4) "|"
               LC(2, 120000) "]".
           MOVE ALL "Z" TO L1 L4 LC(2, 120000).
           MOVE 99 TO L22.
           EXIT PROGRAM.
       END PROGRAM BIGLOCAL.
