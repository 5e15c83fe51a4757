      * The identification division with its comment lines.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDDIV IS INITIAL PROGRAM.
      *A comment line without a blank.
       AUTHOR. A. N. AUTHOR.
       INSTALLATION. THE INSTALLATION
           ON TWO LINES.
       DATE-WRITTEN. TODAY.
      / A page eject line.
       DATA DIVISION.
       FILE SECTION.
      * Between the sections.

       WORKING-STORAGE SECTION.
       LOCAL-STORAGE SECTION.
       LINKAGE SECTION.
      * After the last word.
