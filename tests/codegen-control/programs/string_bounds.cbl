       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRBOUND.
      * STRING with a POINTER outside the receiver transfers nothing and
      * takes the overflow phrase; an UNSTRING delimiter counts all its
      * characters, trailing blanks included.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 S1 PIC X(10).
       01 P1 PIC S99.
       01 PU PIC 99.
       01 SRC PIC X(20).
       01 D1 PIC X(6).
       01 D2 PIC X(6).
       01 D3 PIC X(6).
       01 DL PIC X(2) VALUE "C ".
       PROCEDURE DIVISION.
           MOVE ALL "." TO S1.
           MOVE 0 TO P1.
           STRING "XYZ" DELIMITED SIZE INTO S1 WITH POINTER P1
             ON OVERFLOW DISPLAY "POINTER 0: OVERFLOW"
             NOT ON OVERFLOW DISPLAY "POINTER 0: NO OVERFLOW".
           MOVE P1 TO PU.
           DISPLAY "[" S1 "] " PU.
           MOVE -3 TO P1.
           STRING "XYZ" DELIMITED SIZE INTO S1 WITH POINTER P1
             ON OVERFLOW DISPLAY "POINTER -3: OVERFLOW".
           MOVE P1 TO PU.
           DISPLAY "[" S1 "] " PU.
           MOVE 11 TO P1.
           STRING "XYZ" DELIMITED SIZE INTO S1 WITH POINTER P1
             ON OVERFLOW DISPLAY "POINTER 11: OVERFLOW".
           MOVE P1 TO PU.
           DISPLAY "[" S1 "] " PU.
           MOVE 10 TO P1.
           STRING "XYZ" DELIMITED SIZE INTO S1 WITH POINTER P1
             ON OVERFLOW DISPLAY "POINTER 10: OVERFLOW".
           MOVE P1 TO PU.
           DISPLAY "[" S1 "] " PU.
           MOVE 1 TO P1.
           STRING "XYZ" DELIMITED SIZE INTO S1 WITH POINTER P1
             ON OVERFLOW DISPLAY "POINTER 1: OVERFLOW"
             NOT ON OVERFLOW DISPLAY "POINTER 1: NO OVERFLOW".
           MOVE P1 TO PU.
           DISPLAY "[" S1 "] " PU.
           MOVE "AB PIC CD PICEF" TO SRC.
           UNSTRING SRC DELIMITED BY " PIC " INTO D1 D2 D3.
           DISPLAY "[" D1 "][" D2 "][" D3 "]".
           MOVE "ABC DEFCGH" TO SRC.
           UNSTRING SRC DELIMITED BY DL INTO D1 D2 D3.
           DISPLAY "[" D1 "][" D2 "][" D3 "]".
           STOP RUN.
