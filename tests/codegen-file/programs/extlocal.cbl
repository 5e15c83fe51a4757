       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTLOC.
      * A file of this program and an EXTERNAL file of the same name in
      * the programs it calls are two files: EXTLOC writes extloc1.dat,
      * EXTLOCB and EXTLOCC write one file, extloc2.dat, the one that
      * EXTLOCB opened.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extloc1.dat'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF.
       01 LOCAL-REC PIC X(8).
       PROCEDURE DIVISION.
           OPEN OUTPUT XF
           MOVE 'LOCAL1' TO LOCAL-REC
           WRITE LOCAL-REC
           CALL 'EXTLOCB'
           MOVE 'LOCAL2' TO LOCAL-REC
           WRITE LOCAL-REC
           CLOSE XF
           STOP RUN.
       END PROGRAM EXTLOC.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTLOCB.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extloc2.dat'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 B-REC PIC X(8).
       PROCEDURE DIVISION.
           OPEN OUTPUT XF
           MOVE 'EXTB' TO B-REC
           WRITE B-REC
           CALL 'EXTLOCC'
           CLOSE XF
           GOBACK.
       END PROGRAM EXTLOCB.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTLOCC.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extloc2.dat'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 C-REC PIC X(8).
       PROCEDURE DIVISION.
           MOVE 'EXTC' TO C-REC
           WRITE C-REC
           GOBACK.
       END PROGRAM EXTLOCC.
