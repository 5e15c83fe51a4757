       IDENTIFICATION DIVISION.
       PROGRAM-ID. B05.
      * Numeric MOVE between DISPLAY, packed and binary items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I          PIC S9(9)      COMP-5 VALUE 0.
       01  P-A        PIC S9(9)V99   COMP-3 VALUE 1234567.89.
       01  P-B        PIC S9(7)V9    COMP-3 VALUE 0.
       01  P-C        PIC S9(9)V99   COMP-3 VALUE 0.
       01  Z-A        PIC S9(9)V99          VALUE -7654321.12.
       01  Z-B        PIC S9(11)V999        VALUE 0.
       01  Z-C        PIC 9(11)             VALUE 0.
       01  B-A        PIC S9(9)      COMP   VALUE 0.
       01  B-B        PIC S9(15)V99  COMP   VALUE 0.
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2000000
               MOVE P-A TO P-B
               MOVE P-A TO P-C
               MOVE Z-A TO Z-B
               MOVE P-A TO Z-C
               MOVE Z-A TO B-A
               MOVE P-A TO B-B
               MOVE B-A TO P-C
               MOVE B-B TO Z-B
               MOVE I TO Z-C
           END-PERFORM
           DISPLAY P-B
           DISPLAY P-C
           DISPLAY Z-B
           DISPLAY Z-C
           DISPLAY B-A
           DISPLAY B-B
           STOP RUN.
