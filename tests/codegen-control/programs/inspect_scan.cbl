       IDENTIFICATION DIVISION.
       PROGRAM-ID. INSPSCAN.
      * INSPECT phrases whose matches are found by scanning ahead for
      * their first bytes, mixed with phrases that look at every position.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T1      PIC X(40) VALUE "ABRACADABRA XYZ ABRACADABRA XYZ".
       01  T2      PIC X(40).
       01  T3      PIC X(60).
       01  C1      PIC 9(4) VALUE 0.
       01  C2      PIC 9(4) VALUE 0.
       01  C3      PIC 9(4) VALUE 0.
       01  C4      PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
           INSPECT T1 TALLYING C1 FOR ALL "AB" ALL "RA" ALL "Z"
                               C2 FOR ALL "A" AFTER INITIAL "XYZ"
           DISPLAY C1 " " C2
           INSPECT T1 TALLYING C3 FOR ALL "A" BEFORE INITIAL "D"
                               C4 FOR LEADING "A"
           DISPLAY C3 " " C4
           MOVE T1 TO T2
           INSPECT T2 REPLACING ALL "ABRA" BY "aBrA"
                                ALL "C" BY "c" AFTER INITIAL " "
                                FIRST "X" BY "x"
           DISPLAY "[" T2 "]"
           MOVE T1 TO T2
           INSPECT T2 REPLACING ALL "A" BY T2(2:1)
           DISPLAY "[" T2 "]"
           MOVE T1 TO T2
           INSPECT T2 CONVERTING "AAB" TO "xyz" AFTER INITIAL " "
           DISPLAY "[" T2 "]"
           MOVE "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789"
             TO T3
           INSPECT T3 CONVERTING
             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
             TO "abcdefghijklmnopqrstuvwxyz9876543210"
             BEFORE INITIAL "LAZY"
           DISPLAY "[" T3 "]"
           MOVE 0 TO C1
           INSPECT T3 TALLYING C1 FOR ALL "O" ALL "o" ALL " "
           DISPLAY C1
           STOP RUN.
