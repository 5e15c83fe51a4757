       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLGLOB.
      * A GLOBAL USE procedure of a containing program runs for the
      * failing file statements of the programs it contains, in the
      * containing program's own data and returns to the statement after
      * the failing one; a contained program's own USE procedure comes
      * first.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL IN-FILE ASSIGN TO "declglob-absent.dat"
               ORGANIZATION IS SEQUENTIAL.
           SELECT NO-FILE ASSIGN TO "declglob-missing.dat"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS NO-FS.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE GLOBAL.
       01  IN-REC         PIC X(10).
       FD  NO-FILE GLOBAL.
       01  NO-REC         PIC X(10).
       WORKING-STORAGE SECTION.
       01  NO-FS          PIC XX GLOBAL.
       01  OUTER-HITS     PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       DECLARATIVES.
       OUTER-USE SECTION.
           USE GLOBAL AFTER ERROR PROCEDURE ON INPUT.
       OUTER-USE-1.
           ADD 1 TO OUTER-HITS
           PERFORM OUTER-SHOW.
           GO TO OUTER-USE-EXIT.
       OUTER-SHOW.
           DISPLAY "OUTER USE RUNS, HITS " OUTER-HITS.
       OUTER-USE-EXIT.
           EXIT.
       END DECLARATIVES.
       MAIN-PART SECTION.
       MAIN-1.
           CALL "INNER"
           DISPLAY "BACK FROM INNER, OUTER HITS " OUTER-HITS
           CALL "OWN-USE"
           DISPLAY "BACK FROM OWN-USE, OUTER HITS " OUTER-HITS
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
       INNER-1.
           OPEN INPUT NO-FILE
           DISPLAY "INNER GOES ON AFTER THE OPEN " NO-FS
           OPEN INPUT IN-FILE
           READ IN-FILE
           DISPLAY "INNER GOES ON AFTER THE READ"
           CLOSE IN-FILE
           EXIT PROGRAM.
       END PROGRAM INNER.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. OWN-USE.
       PROCEDURE DIVISION.
       DECLARATIVES.
       INNER-USE SECTION.
           USE AFTER ERROR PROCEDURE ON IN-FILE.
       INNER-USE-1.
           DISPLAY "OWN USE RUNS".
       END DECLARATIVES.
       OWN-MAIN SECTION.
       OWN-1.
           OPEN INPUT IN-FILE
           READ IN-FILE
           DISPLAY "OWN-USE GOES ON AFTER THE READ"
           CLOSE IN-FILE
           EXIT PROGRAM.
       END PROGRAM OWN-USE.
       END PROGRAM DECLGLOB.
