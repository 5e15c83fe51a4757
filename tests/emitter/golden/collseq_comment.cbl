       IDENTIFICATION DIVISION.
       PROGRAM-ID.
           COLLSEQC.
      * The comment below the identification division.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
