       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTRN.
      * An EXTERNAL file has one record area, whatever each program
      * names its records: EXTRS sees what this program moved to its
      * record, this program writes what EXTRS moved to its own, and
      * sees the record EXTRS read.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extrn.dat'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 MAIN-REC PIC X(10).
       PROCEDURE DIVISION.
           OPEN OUTPUT XF
           MOVE 'FROM MAIN' TO MAIN-REC
           CALL 'EXTRS' USING BY CONTENT 'M'
           WRITE MAIN-REC
           CLOSE XF
           OPEN INPUT XF
           CALL 'EXTRS' USING BY CONTENT 'R'
           DISPLAY 'MAIN SEES ' MAIN-REC
           CLOSE XF
           STOP RUN.
