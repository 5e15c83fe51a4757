      * Large initial images written at first entry and large INITIALIZE
      * receivers written in place: a redefined group whose items have
      * VALUEs, tables of groups with VALUEs in their items, nested tables,
      * and INITIALIZE of items that mix text, numbers and kept FILLERs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGIMAGE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R.
          05 R1 PIC X(150000) VALUE "RA".
          05 R2 PIC 9(3) VALUE 42.
          05 R3 PIC S9(4) COMP VALUE -2.
          05 R4 PIC X(5) OCCURS 30000 VALUE "T".
          05 R5 PIC X(120001) VALUE ALL "XY".
          05 R6 PIC S9(3) COMP-3 VALUE -125.
       01 RX REDEFINES R PIC X(10).
       01 PA PIC X(3) VALUE "PQR".
       01 PB REDEFINES PA PIC X(100).
       01 TG.
          05 TGE OCCURS 60000.
             10 TGA PIC X(2) VALUE "GA".
             10 TGN PIC 9(3) VALUE 7.
             10 TGC PIC S9(4) COMP VALUE 300.
       01 TN.
          05 TNE PIC 9(2) VALUE 12 OCCURS 80000.
       01 NG.
          05 NGO OCCURS 4.
             10 NGX PIC X VALUE "N".
             10 NGI OCCURS 60000.
                15 NGA PIC 9 VALUE 5.
                15 NGB PIC X VALUE "B".
       01 I.
          05 I1 PIC X(120000).
          05 I2 PIC 9(5).
          05 I3 PIC S9(7) COMP-3.
          05 FILLER PIC X(3).
          05 I5 OCCURS 1000.
             10 I51 PIC X(2).
             10 I52 PIC 9(2).
          05 I6 PIC ZZ9.99.
          05 I7 OCCURS 2000.
             10 I71 PIC X(60).
             10 FILLER PIC X(2).
       01 TB.
          05 TE OCCURS 3.
             10 TX PIC X(120000).
             10 TN2 PIC 9(2).
       PROCEDURE DIVISION.
           DISPLAY "[" R1(1:3) "|" R1(150000:1) "|" R2 "|" R3 "|"
               R4(1) "|" R4(30000) "|" R5(1:3) "|" R5(120000:2) "|"
               R6 "|" RX(1:2) "|" PA "]".
           DISPLAY "[" TGA(1) TGN(1) TGC(1) "|" TGA(60000) TGN(60000)
               TGC(60000) "|" TGC(33333) "]".
           DISPLAY "[" TNE(1) TNE(80000) "]".
           DISPLAY "[" NGX(1) NGA(1, 1) NGB(1, 1) "|" NGX(4)
               NGA(4, 60000) NGB(4, 60000) "|" NGA(3, 123) "]".
           MOVE ALL "Q" TO I.
           INITIALIZE I.
           DISPLAY "[" I1(1:2) "|" I1(120000:1) "|" I2 "|" I3 "|"
               I(120010:3) "|" I51(1) I52(1) "|" I51(1000) I52(1000)
               "|" I6 "|" I71(1)(1:2) I(124079:2) "|" I71(2000)(59:2)
               I(248017:2) "]".
           MOVE ALL "W" TO TB.
           MOVE 55 TO TN2(1) TN2(3).
           INITIALIZE TE(2).
           DISPLAY "[" TX(1)(1:2) TN2(1) "|" TX(2)(1:2) "|"
               TX(2)(120000:1) TN2(2) "|" TX(3)(1:1) TN2(3) "]".
           STOP RUN.
