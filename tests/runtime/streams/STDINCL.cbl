       IDENTIFICATION DIVISION.
       PROGRAM-ID. STDINCL.
      * Opens the file INF names, then ACCEPTs a line and READs the
      * file. Started with standard input closed, ACCEPT finds the end
      * of input (a blank field) and READ the file's first record: the
      * file does not stand in for standard input.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO INF ORGANIZATION LINE SEQUENTIAL
               FILE STATUS FS.
       DATA DIVISION.
       FILE SECTION.
       FD F.
       01 R PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 A PIC X(10) VALUE "UNCHANGED".
       PROCEDURE DIVISION.
           OPEN INPUT F
           ACCEPT A
           DISPLAY "ACCEPT [" A "]"
           READ F
           DISPLAY "READ " FS " [" R "]"
           CLOSE F
           STOP RUN.
