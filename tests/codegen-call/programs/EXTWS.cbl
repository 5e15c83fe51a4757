       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTWS.
      * An EXTERNAL item is one item for the run unit, also when a
      * program of its source has an item of that name of its own:
      * EXTWSC, compiled apart, sees what EXTWSB moved; SHR of this
      * program stays as it was.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHR PIC X(4) VALUE 'LOCL'.
       PROCEDURE DIVISION.
           CALL 'EXTWSB'
           CALL 'EXTWSC'
           DISPLAY 'A ' SHR
           STOP RUN.
       END PROGRAM EXTWS.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTWSB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHR PIC X(4) EXTERNAL.
       PROCEDURE DIVISION.
           MOVE 'EXTB' TO SHR
           GOBACK.
       END PROGRAM EXTWSB.
