       IDENTIFICATION DIVISION.
       PROGRAM-ID. FLTFIX.
      * A COMP-2 or COMP-1 value becomes fixed point rounded in the
      * receiver's last place by one runtime conversion, MOVE and
      * COMPUTE ROUNDED alike: no separate rounding step follows it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D2      COMP-2.
       01 D1      COMP-1.
       01 Z       PIC 9V9(15).
       01 P       PIC S9(7)V99 COMP-3.
       01 B       PIC S9(9) COMP.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE D2 TO Z.
           MOVE D1 TO P.
           COMPUTE B ROUNDED = D2.
           STOP RUN.
