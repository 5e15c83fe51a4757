       IDENTIFICATION DIVISION.
       PROGRAM-ID. PSHAPE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SUB-PARA.
           PERFORM SUB-PARA.
           PERFORM 3 TIMES
               ADD 1 TO N
           END-PERFORM.
           STOP RUN.
       SUB-PARA.
           ADD 1 TO N.
