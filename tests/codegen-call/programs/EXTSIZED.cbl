       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTSIZED.
      * EXTSIZE with EXTSZS loaded from a shared object: its record of
      * XF is larger than the record area this program made, so its
      * CALL ends the run with a line naming the file and both sizes
      * before EXTSZS writes anything. Its XJ is smaller than this
      * program's, which serves it; XI it alone describes.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extsize.txt' FILE STATUS IS XS
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 XR PIC X(8).
       WORKING-STORAGE SECTION.
       01 XS PIC XX.
       01 XJ PIC X(400) EXTERNAL.
       PROCEDURE DIVISION.
           OPEN OUTPUT XF
           MOVE 'FROM-M' TO XR
           WRITE XR
           CALL 'EXTSZS'
           DISPLAY 'NOT REACHED'
           CLOSE XF
           STOP RUN.
