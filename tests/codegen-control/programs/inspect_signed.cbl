       IDENTIFICATION DIVISION.
       PROGRAM-ID. INSPSGN.
      * INSPECT of signed zoned items: the digit under an overpunched
      * sign is counted and replaced, nothing past the item is read.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G.
          02 T     PIC S9(4) VALUE -1221.
          02 AFTER-T PIC X(4) VALUE "1111".
       01 L        PIC S9(3) SIGN LEADING VALUE -121.
       01 S        PIC S9(3) SIGN TRAILING SEPARATE VALUE +121.
       01 N        PIC 9(4) VALUE 0.
       01 E        PIC -9(4).
       PROCEDURE DIVISION.
           INSPECT T TALLYING N FOR ALL "1"
           DISPLAY "TRAILING ONES " N
           MOVE 0 TO N
           INSPECT T TALLYING N FOR CHARACTERS
           DISPLAY "TRAILING CHARS " N
           INSPECT T REPLACING ALL "1" BY "3"
           MOVE T TO E
           DISPLAY "TRAILING REPLACED " E
           MOVE 0 TO N
           INSPECT L TALLYING N FOR ALL "1"
           DISPLAY "LEADING ONES " N
           INSPECT L REPLACING ALL "1" BY "4"
           MOVE L TO E
           DISPLAY "LEADING REPLACED " E
           MOVE 0 TO N
           INSPECT S TALLYING N FOR CHARACTERS
           DISPLAY "SEPARATE CHARS " N
           DISPLAY "AFTER " AFTER-T
           STOP RUN.
