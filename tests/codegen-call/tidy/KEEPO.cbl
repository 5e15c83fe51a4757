       IDENTIFICATION DIVISION.
       PROGRAM-ID. KEEPO.
      * Found by a dynamic CALL in a shared object: opens an EXTERNAL
      * file and a file of its own, writes a record to each and returns
      * with both open, so that only the tear-down closes them.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'xf.dat' FILE STATUS IS XS
               ORGANIZATION LINE SEQUENTIAL.
           SELECT PF ASSIGN TO 'pf.dat' FILE STATUS IS PS
               ORGANIZATION SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 XR PIC X(8).
       FD PF.
       01 PR PIC X(8).
       WORKING-STORAGE SECTION.
       01 XS PIC XX.
       01 PS PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT XF PF
           MOVE 'EXTREC' TO XR WRITE XR
           MOVE 'OWNREC' TO PR WRITE PR
           DISPLAY 'KEEPO ' XS ' ' PS
           GOBACK.
