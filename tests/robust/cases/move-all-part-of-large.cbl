       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVEALLPART.
      * An ALL literal moved to a reference-modified part of a large
      * group repeats from the start of the part, over the part's
      * length, constant or known at run time only.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  G.
           05 GE PIC X(100) OCCURS 1000.
       01  H.
           05 HE PIC 9(5) OCCURS 20000.
       01  N PIC 9(9) VALUE 5.
       01  M PIC 9(9) VALUE 7.
       PROCEDURE DIVISION.
           MOVE SPACES TO G
           MOVE ALL "ABC" TO G (N:M)
           DISPLAY "[" G (1:14) "]"
           MOVE ALL "XY" TO G (2:3)
           DISPLAY "[" G (1:14) "]"
           MOVE ALL "*" TO G (N:M)
           DISPLAY "[" G (1:14) "]"
           MOVE ALL X"4142" TO G (99990:)
           DISPLAY "[" G (99985:) "]"
           MOVE ZEROS TO H
           MOVE ALL "12" TO H (N:)
           DISPLAY HE (1) HE (2) HE (20000)
           STOP RUN.
