      * A table of more occurrences than a number of 64 bits holds, in a
      * REDEFINES among other items: the record's size is held at the
      * largest and refused; it used to wrap to a small one, and the
      * record's initial image was written past its end.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REDHUGE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REC.
          05 A     PIC X(3) VALUE "ABC".
          05 B     REDEFINES A.
             10 B1 PIC X OCCURS 99999999999999999999.
          05 C     PIC S9(3) COMP-3 VALUE 42.
          05 D     PIC X(2) VALUE "DE".
       66 AD       RENAMES A THRU D.
       01 OTHER-REC REDEFINES REC.
          05 FILLER PIC X.
          05 O2    PIC X(2).
       PROCEDURE DIVISION.
           DISPLAY B1(2) O2 D
           STOP RUN.
