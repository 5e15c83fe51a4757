       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTSIZE.
      * EXTERNAL storage described with two sizes by sources linked
      * together: it holds the largest description. EXTSZS writes its
      * 400-byte record of XF (which this program describes with 8
      * bytes) and fills its 400-byte XI (8 bytes here); XJ is 400 bytes
      * here and 8 there. Nothing of this program is overwritten, and
      * extsize.txt holds FROM-M and the 400 Z.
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
       01 XI PIC X(8) EXTERNAL.
       01 W1 PIC X(20) VALUE 'UNTOUCHED'.
       01 XJ PIC X(400) EXTERNAL.
       77 W2 PIC X(20) VALUE 'UNTOUCHED2'.
       PROCEDURE DIVISION.
           OPEN OUTPUT XF
           MOVE 'FROM-M' TO XR
           WRITE XR
           MOVE ALL 'J' TO XJ
           CALL 'EXTSZS'
           DISPLAY W1 W2 ' RC=' RETURN-CODE
           DISPLAY XI ' ' XJ(1:10) ' ' XJ(398:3)
           CLOSE XF
           STOP RUN.
