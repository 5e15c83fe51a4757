       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTRS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT XF ASSIGN TO 'extrn.dat'
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD XF IS EXTERNAL.
       01 SUB-REC.
          05 SUB-HEAD PIC X(4).
          05 SUB-TAIL PIC X(6).
       LINKAGE SECTION.
       01 ACT PIC X.
       PROCEDURE DIVISION USING ACT.
           IF ACT = 'M'
               DISPLAY 'SUB SEES ' SUB-REC
               MOVE 'SUB' TO SUB-HEAD
               MOVE 'REC-1' TO SUB-TAIL
           ELSE
               READ XF
               DISPLAY 'SUB READ ' SUB-REC
           END-IF
           GOBACK.
