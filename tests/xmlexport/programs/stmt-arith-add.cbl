       IDENTIFICATION DIVISION.
       PROGRAM-ID. ADDS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC 9.
       01 B PIC 9.
       01 C PIC 9.
       01 D PIC 9.
       01 X PIC 9.
       01 Y PIC 9.
       01 G1.
           05 F1 PIC 9.
       01 G2.
           05 F1 PIC 9.
       PROCEDURE DIVISION.
           ADD A B TO C D ROUNDED.
           ADD 1 TO X GIVING Y ON SIZE ERROR DISPLAY "E" END-ADD.
           ADD A B GIVING C.
           ADD CORRESPONDING G1 TO G2 ROUNDED.
           ADD A TO B ON SIZE ERROR DISPLAY "S"
               NOT ON SIZE ERROR DISPLAY "N" END-ADD.
