       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLMULTI.
      * An OPEN or CLOSE of several files enters the USE procedure of
      * each failing file in the order the files are written, and goes
      * on with the next file after each.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "declmulti-1.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS1.
           SELECT F2 ASSIGN TO "declmulti-2.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS FS2.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       01 F1-REC PIC X(4).
       FD F2.
       01 F2-REC PIC X(4).
       WORKING-STORAGE SECTION.
       01 FS1 PIC XX.
       01 FS2 PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D1 SECTION.
           USE AFTER ERROR PROCEDURE ON F1.
       D1-1.
           DISPLAY "F1 PROCEDURE " FS1.
       D2 SECTION.
           USE AFTER ERROR PROCEDURE ON F2.
       D2-1.
           DISPLAY "F2 PROCEDURE " FS2.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-1.
           OPEN INPUT F1 F2.
           DISPLAY "AFTER OPEN " FS1 " " FS2.
           CLOSE F1 F2.
           DISPLAY "AFTER CLOSE " FS1 " " FS2.
           STOP RUN.
