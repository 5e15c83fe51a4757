       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLOPEN.
      * USE procedures entered after a failing OPEN, READ and CLOSE,
      * and after a status that the statement's own phrase does not
      * take; a procedure naming the file wins over one for the mode.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MISSF ASSIGN TO "declopen-absent.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS1.
           SELECT NOSTAT ASSIGN TO "declopen-nostat.dat"
               ORGANIZATION IS SEQUENTIAL.
           SELECT MODEF ASSIGN TO "declopen-mode.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS2.
           SELECT OUTF ASSIGN TO "declopen-out.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS3.
       DATA DIVISION.
       FILE SECTION.
       FD MISSF.
       01 MISSF-REC PIC X(10).
       FD NOSTAT.
       01 NOSTAT-REC PIC X(10).
       FD MODEF.
       01 MODEF-REC PIC X(10).
       FD OUTF.
       01 OUTF-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01 FS1 PIC XX.
       01 FS2 PIC XX.
       01 FS3 PIC XX.
       01 N PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       MISSF-ERR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON MISSF.
       MISSF-ERR-1.
           ADD 1 TO N
           DISPLAY "MISSF PROCEDURE " FS1.
       NOSTAT-ERR SECTION.
           USE AFTER STANDARD EXCEPTION PROCEDURE ON NOSTAT.
       NOSTAT-ERR-1.
           ADD 1 TO N
           DISPLAY "NOSTAT PROCEDURE".
       INPUT-ERR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       INPUT-ERR-1.
           ADD 1 TO N
           DISPLAY "INPUT PROCEDURE " FS2
      * A failing OPEN here enters no procedure.
           OPEN INPUT MODEF
           DISPLAY "INPUT PROCEDURE AGAIN " FS2.
       OUTPUT-ERR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON OUTPUT.
       OUTPUT-ERR-1.
           ADD 1 TO N
           DISPLAY "OUTPUT PROCEDURE " FS3.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-1.
           OPEN INPUT MISSF.
           DISPLAY "AFTER OPEN " FS1.
           READ MISSF AT END DISPLAY "AT END".
           DISPLAY "AFTER READ AT END " FS1.
           READ MISSF.
           DISPLAY "AFTER READ " FS1.
           READ MISSF AT END DISPLAY "AT END"
               NOT AT END DISPLAY "NOT AT END".
           DISPLAY "AFTER READ NOT AT END " FS1.
           CLOSE MISSF.
           DISPLAY "AFTER CLOSE " FS1.
           OPEN INPUT NOSTAT.
           DISPLAY "AFTER OPEN NOSTAT".
           CLOSE NOSTAT.
           DISPLAY "AFTER CLOSE NOSTAT".
           OPEN INPUT MODEF.
           DISPLAY "AFTER OPEN MODEF " FS2.
           OPEN OUTPUT OUTF.
           DISPLAY "AFTER OPEN OUTPUT " FS3.
           READ OUTF.
           DISPLAY "AFTER READ OUTPUT " FS3.
           WRITE OUTF-REC FROM "LINE".
           CLOSE OUTF.
           DISPLAY "AFTER CLOSE OUTF " FS3.
           OPEN INPUT OUTF.
           READ OUTF AT END DISPLAY "AT END".
           READ OUTF AT END DISPLAY "AT END OUTF".
           DISPLAY "AFTER READ AT END OUTF " FS3.
           CLOSE OUTF.
           DISPLAY "PROCEDURES RUN " N.
           STOP RUN.
