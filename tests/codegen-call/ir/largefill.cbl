      * Large items are filled at run time: INITIALIZE of an item of
      * spaces and a figurative constant moved to a receiver over 64 KiB
      * build no text of the receiver's length, and a LOCAL-STORAGE item
      * over 4 KiB is cleared or copied instead of stored as one aggregate.
      * A large table with a VALUE inside an OCCURS group is filled by one
      * loop over the group's occurrences.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LARGEFILL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BIGA PIC X(150000).
       01 G.
          05 G1 PIC X(100001).
          05 G2 PIC A(3).
       01 N.
          05 A OCCURS 10.
             10 C PIC X OCCURS 1000000 VALUE "C".
       LOCAL-STORAGE SECTION.
       01 L1 PIC X(5000) VALUE "LOCAL".
       01 L3 PIC X(8000).
       PROCEDURE DIVISION.
           INITIALIZE BIGA G.
           MOVE ZEROS TO BIGA.
           MOVE ALL "XYZ" TO G.
           DISPLAY BIGA(1:1) G2 L1(1:1) L3(1:1) C(2, 3).
           STOP RUN.
