       IDENTIFICATION DIVISION.
       PROGRAM-ID. MVHELD.
      * A COMP-5 item holds what its storage holds, past its picture,
      * and moves it so; a COMP-2 value past a receiver's integer
      * places loses its high-order digits, not its low-order ones;
      * zero suppression stops at an implied decimal point; an edited
      * receiver of COMPUTE takes a size error from its own places.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 C5 PIC 9(5) COMP-5.
       01 B1 PIC S9(8)V9(2) COMP.
       01 F2 COMP-2.
       01 Z1 PIC 9(3)V9(7).
       01 E1 PIC **/**V***CR.
       01 E2 PIC +$$,$$9.
       01 V  PIC S9(11)V9(4) SIGN LEADING SEPARATE.
       PROCEDURE DIVISION.
           MOVE 884472445 TO C5. MOVE C5 TO B1. MOVE B1 TO V.
           DISPLAY "1:" V.
           MOVE 5030597552485 TO F2. MOVE F2 TO Z1. MOVE Z1 TO V.
           DISPLAY "2:" V.
           MOVE -0.0062153 TO E1. DISPLAY "3:" E1 ":".
           MOVE 0 TO E2.
           COMPUTE E2 = -1234 ON SIZE ERROR DISPLAY "4:SIZE"
               NOT ON SIZE ERROR DISPLAY "4:" E2 ":" END-COMPUTE.
           COMPUTE E2 = -12345 ON SIZE ERROR DISPLAY "5:SIZE " E2 ":"
               NOT ON SIZE ERROR DISPLAY "5:" E2 ":" END-COMPUTE.
           STOP RUN.
