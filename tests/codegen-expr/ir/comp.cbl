       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMPLOAD.
      * A big-endian S9(4) COMP count is loaded as an i16 and swapped.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N        PIC S9(4) COMP VALUE 3.
       PROCEDURE DIVISION.
           PERFORM N TIMES
               CONTINUE
           END-PERFORM
           GOBACK.
