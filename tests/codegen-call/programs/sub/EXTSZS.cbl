       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTSZS.
      * The other description of the EXTERNAL storage of EXTSIZE,
      * EXTSIZED and EXTSIZEI: the file XF has a 400-byte record here,
      * the item XI 400 bytes, and the item XJ 8 bytes.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extsize.txt' FILE STATUS IS YS
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 OTHER-NAME PIC X(400).
       WORKING-STORAGE SECTION.
       01 YS PIC XX.
       01 XI PIC X(400) EXTERNAL.
       01 XJ PIC X(8) EXTERNAL.
       PROCEDURE DIVISION.
           MOVE ALL 'Z' TO OTHER-NAME
           WRITE OTHER-NAME
           DISPLAY 'SUB WRITE ' YS
           MOVE ALL 'I' TO XI
           MOVE 'J-FROM-S' TO XJ
           DISPLAY 'SUB ' XI(398:3) ' ' XJ
           GOBACK.
