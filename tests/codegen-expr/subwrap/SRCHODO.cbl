       IDENTIFICATION DIVISION.
       PROGRAM-ID. SRCHODO.
      * SEARCH and SEARCH ALL of a table whose DEPENDING ON value is read
      * from standard input: above the maximum it counts as the maximum,
      * below 0 as 0, by its whole value; with --check-index a value
      * outside the OCCURS range ends the run.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC S9(18) COMP-3.
       01 VV PIC S9(18) SIGN LEADING SEPARATE.
       01 G.
          05 T PIC X OCCURS 1 TO 10 DEPENDING ON N
               ASCENDING KEY T INDEXED BY IX.
       PROCEDURE DIVISION.
           MOVE 10 TO N
           MOVE 'ABCDEFGHIK' TO G
           ACCEPT VV
           MOVE VV TO N
           SET IX TO 1
           SEARCH T AT END DISPLAY 'SERIAL AT END'
             WHEN T (IX) = 'K' DISPLAY 'SERIAL FOUND'
           END-SEARCH
           SEARCH ALL T AT END DISPLAY 'ALL AT END'
             WHEN T (IX) = 'K' DISPLAY 'ALL FOUND'
           END-SEARCH
           STOP RUN.
