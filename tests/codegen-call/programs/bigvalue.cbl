      * Items too large for one constant get their VALUE when the program
      * is first entered, and keep what a previous CALL left in them.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGVAL.
       PROCEDURE DIVISION.
           CALL "BIGSUB".
           CALL "BIGSUB".
           STOP RUN.
       END PROGRAM BIGVAL.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGSUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BIGA PIC X(150000) VALUE "AB".
       01 BIGF PIC X(150001) VALUE ALL "XYZ".
       01 BIGZ PIC X(100001) VALUE ZEROS.
       01 BIGT PIC X(2) OCCURS 60000 VALUE "Q".
       01 G VALUE ALL "12".
          05 G1 PIC X(100001).
          05 G2 PIC X(4).
       PROCEDURE DIVISION.
           DISPLAY "[" BIGA(1:4) "|" BIGA(149999:2) "]".
           DISPLAY "[" BIGF(1:5) "|" BIGF(149998:4) "]".
           DISPLAY "[" BIGZ(1:2) "|" BIGZ(100000:2) "]".
           DISPLAY "[" BIGT(1) BIGT(60000) "]".
           DISPLAY "[" G1(1:3) "|" G1(100000:2) "|" G2 "]".
           MOVE "CHANGED" TO BIGA BIGF BIGZ BIGT(1) G1.
           EXIT PROGRAM.
       END PROGRAM BIGSUB.
