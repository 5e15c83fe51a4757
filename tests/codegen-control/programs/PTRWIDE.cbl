       IDENTIFICATION DIVISION.
       PROGRAM-ID. PTRWIDE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC  PIC X(3) VALUE "A,B".
       01 R1   PIC X(3) VALUE "###".
       01 P    PIC S9(11) COMP VALUE 5000000001.
       01 Q    PIC S9(11) VALUE -4294967295.
       01 E    PIC -9(11).
       PROCEDURE DIVISION.
      * a POINTER out of range is an overflow that changes nothing, the
      * POINTER included, whatever its size, in UNSTRING and STRING
           UNSTRING SRC DELIMITED BY "," INTO R1 WITH POINTER P
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-UNSTRING
           MOVE P TO E
           DISPLAY "[" R1 "][" E "]"
           UNSTRING SRC DELIMITED BY "," INTO R1 WITH POINTER Q
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-UNSTRING
           MOVE Q TO E
           DISPLAY "[" R1 "][" E "]"
           STRING "AB" DELIMITED BY SIZE INTO R1 WITH POINTER P
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-STRING
           MOVE P TO E
           DISPLAY "[" R1 "][" E "]"
           STOP RUN.
