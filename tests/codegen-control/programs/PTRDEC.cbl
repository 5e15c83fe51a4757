       IDENTIFICATION DIVISION.
       PROGRAM-ID. PTRDEC.
      * POINTER items of more than 18 digits, packed and DISPLAY, in
      * STRING and UNSTRING: in range they advance as any POINTER; past
      * 64 bits they are out of range, an overflow that changes nothing.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC  PIC X(5) VALUE "A,B,C".
       01 R1   PIC X(3) VALUE "###".
       01 W    PIC X(6) VALUE "......".
       01 P31  PIC S9(31) COMP-3 VALUE 3.
       01 P19  PIC 9(19) COMP-3 VALUE 1.
       01 PD   PIC 9(25) VALUE 2.
       01 PBIG PIC S9(31) COMP-3
               VALUE 1000000000000000000000000000001.
       PROCEDURE DIVISION.
           UNSTRING SRC DELIMITED BY "," INTO R1 WITH POINTER P31
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-UNSTRING
           DISPLAY "[" R1 "][" P31 "]"
           STRING "AB" DELIMITED BY SIZE INTO W WITH POINTER P19
           DISPLAY "[" W "][" P19 "]"
           STRING "XYZ" DELIMITED BY SIZE INTO W WITH POINTER PD
               ON OVERFLOW DISPLAY "OVERFLOW"
               NOT ON OVERFLOW DISPLAY "NO OVERFLOW"
           END-STRING
           DISPLAY "[" W "][" PD "]"
           UNSTRING SRC DELIMITED BY "," INTO R1 WITH POINTER PBIG
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-UNSTRING
           DISPLAY "[" R1 "][" PBIG "]"
           STRING "Q" DELIMITED BY SIZE INTO W WITH POINTER PBIG
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-STRING
           DISPLAY "[" W "][" PBIG "]"
           STOP RUN.
