       IDENTIFICATION DIVISION.
       PROGRAM-ID. MIDCOPY.
      * COPY statements that end inside a line, of members that begin
      * with a comment line: the member's text starts a line of its own.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 MC-A. COPY MCDATA.
       01 MC-C PIC X(5) VALUE 'CCCCC'.
       PROCEDURE DIVISION.
           DISPLAY 'START'. COPY MCPROC. DISPLAY 'AFTER ONE'.
           COPY MCPROC REPLACING ==MC-B== BY ==MC-C==. DISPLAY 'TWO'.
           DISPLAY 'THREE'. COPY MCNEST. DISPLAY 'AFTER THREE'.
           STOP RUN.
