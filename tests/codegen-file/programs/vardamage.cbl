      * A variable-length record file of five records whose second
      * length prefix is damaged (X'7FFFFFFF'): its READ gives 30, not
      * a cut record and an end of file, and the next READ 46.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARDAMAGE.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO VARF FILE STATUS ST.
       DATA DIVISION.
       FILE SECTION.
       FD F RECORDING MODE V
           RECORD IS VARYING IN SIZE FROM 1 TO 10 DEPENDING ON L.
       01 R PIC X(10).
       WORKING-STORAGE SECTION.
       01 ST PIC XX.
       01 L PIC 9(4) COMP.
       PROCEDURE DIVISION.
           OPEN INPUT F
           DISPLAY "OPEN " ST
           PERFORM 3 TIMES
               READ F
               IF ST = "00"
                   DISPLAY "READ " ST " " R(1:L)
               ELSE
                   DISPLAY "READ " ST
               END-IF
           END-PERFORM
           CLOSE F
           DISPLAY "CLOSE " ST
           STOP RUN.
