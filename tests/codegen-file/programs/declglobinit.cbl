       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITGLOB.
      * The GLOBAL USE procedure of a program with IS INITIAL runs for a
      * program it contains in the state of the current CALL: running it
      * does not put the program back in its initial state.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL IN-FILE ASSIGN TO "declglobinit-absent.dat"
               ORGANIZATION IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE GLOBAL.
       01  IN-REC         PIC X(10).
       PROCEDURE DIVISION.
       MAIN-1.
           CALL "MID"
           CALL "MID"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MID IS INITIAL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MID-COUNT      PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       MID-USE SECTION.
           USE GLOBAL AFTER ERROR PROCEDURE ON INPUT.
       MID-USE-1.
           DISPLAY "MID USE SEES " MID-COUNT.
       END DECLARATIVES.
       MID-MAIN SECTION.
       MID-1.
           ADD 5 TO MID-COUNT
           CALL "LEAF"
           DISPLAY "MID AFTER LEAF " MID-COUNT
           EXIT PROGRAM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. LEAF.
       PROCEDURE DIVISION.
       LEAF-1.
           OPEN INPUT IN-FILE
           READ IN-FILE
           CLOSE IN-FILE
           EXIT PROGRAM.
       END PROGRAM LEAF.
       END PROGRAM MID.
       END PROGRAM INITGLOB.
