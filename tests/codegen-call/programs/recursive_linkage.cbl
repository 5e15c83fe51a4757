      * A RECURSIVE program that calls itself: after the inner call
      * returns, the outer invocation's LINKAGE items address its own
      * arguments again, not those of the call it made.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECMAIN.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BIG PIC X(20).
       01 D PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           MOVE ALL "AB" TO BIG
           CALL "RECLINK" USING BIG D
           DISPLAY BIG(1:4) " " D
           STOP RUN.
       END PROGRAM RECMAIN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECLINK RECURSIVE.
       DATA DIVISION.
       LOCAL-STORAGE SECTION.
       01 MINE PIC X(4).
       LINKAGE SECTION.
       01 ARG PIC X(20).
       01 LVL PIC 9.
       PROCEDURE DIVISION USING ARG LVL.
           IF LVL = 0
               MOVE 1 TO LVL
               CALL "RECLINK" USING BY CONTENT ARG LVL
               DISPLAY ARG(1:4) " " ARG(17:4) " " LVL
           ELSE
               MOVE ARG(1:4) TO MINE
               MOVE "XY" TO ARG
               MOVE 2 TO LVL
               DISPLAY MINE " " ARG(1:4) " " LVL
           END-IF
           GOBACK.
       END PROGRAM RECLINK.
