       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIG2G.
      * Storage of more than 2 GB in all: refused at the item that passes
      * the limit, not at the link
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(1500000000).
       01 B PIC X(1500000000).
       PROCEDURE DIVISION.
           MOVE "X" TO B
           DISPLAY B (1:1)
           STOP RUN.
