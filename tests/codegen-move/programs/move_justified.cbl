       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEJUST.
      * JUSTIFIED and JUST without RIGHT justify right, as with RIGHT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 J1 PIC X(6) JUST.
       01 J2 PIC X(6) JUSTIFIED.
       01 J3 PIC X(6) JUSTIFIED RIGHT.
       01 J4 PIC X(3) JUSTIFIED.
       01 PLAIN PIC X(6).
       PROCEDURE DIVISION.
           MOVE "AB" TO J1 J2 J3 PLAIN.
           DISPLAY "[" J1 "][" J2 "][" J3 "][" PLAIN "]".
           MOVE "ABCDEF" TO J4.
           DISPLAY "[" J4 "]".
           STOP RUN.
