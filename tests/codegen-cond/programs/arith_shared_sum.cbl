       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARSUMRCV.
      * The sum of ADD ... TO and SUBTRACT ... FROM, a decimal number past
      * 18 digits, is combined with each receiver as it was computed.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 XP PIC 9(17)P(1) COMP-3 VALUE 667000.
       01 Y1 PIC S9(1)V9(4) COMP VALUE -9.9999.
       01 Y2 PIC 9(8) COMP-3 VALUE 8.
       01 Z1 PIC S9(3)V9(4) COMP VALUE 1.5.
       01 Z2 PIC S9(18) COMP-3 VALUE 1.
       01 Z3 PIC S9(18) COMP-3 VALUE 2.
       PROCEDURE DIVISION.
           SUBTRACT -.8 XP FROM Y1 ROUNDED Y2.
           DISPLAY "A " Y1 " " Y2.
           ADD -.8 XP TO Z1 Z2 Z3.
           DISPLAY "B " Z1 " " Z2 " " Z3.
           STOP RUN.
