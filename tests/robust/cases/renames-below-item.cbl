      * A RENAMES entry with a bad level number lands below the item it
      * renames, whose size would then take the entry's own.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. RENBELOW.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A        PIC X(8).
       1000 RENAMES A.
           05 X PIC X.
       PROCEDURE DIVISION.
           STOP RUN.
