       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIGNGRP.
      * A group's SIGN SEPARATE gives its signed items a sign byte of
      * their own; the items after them move along.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G SIGN TRAILING SEPARATE.
         02 A PIC S99 VALUE -12.
         02 B PIC 99 VALUE 34.
         02 C PIC X(3) VALUE "XYZ".
       01 H SIGN IS TRAILING SEPARATE.
         02 H1.
           03 HA PIC S9(3) VALUE -1.
           03 HB PIC S9(3) VALUE +2.
         02 H2 PIC X(3) VALUE "XYZ".
       PROCEDURE DIVISION.
           DISPLAY "[" G "]".
           DISPLAY B " " C.
           DISPLAY "[" H "]".
           DISPLAY H2.
           MOVE 7 TO HB.
           DISPLAY "[" H "]".
           STOP RUN.
