       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTDUPWS.
      * Two contained programs of one name, each with its own storage:
      * CALL and CANCEL, by literal and by a name in a data item, reach
      * the one the caller can see.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  NM  PIC X(8) VALUE "SUB".
       PROCEDURE DIVISION.
           CALL "SUB"
           CALL NM
           CALL "PROGB"
           CALL "SUB"
           CANCEL NM
           CALL "SUB"
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CNT PIC 99 VALUE 10.
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY "SUB OF A " CNT
           EXIT PROGRAM.
       END PROGRAM SUB.
       END PROGRAM NESTDUPWS.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROGB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  NM  PIC X(8) VALUE "SUB".
       PROCEDURE DIVISION.
           CALL "SUB"
           CALL NM
           CANCEL "SUB"
           CALL "SUB"
           EXIT PROGRAM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CNT PIC 999 VALUE 500.
       01  TXT PIC X(9) VALUE "SUB OF B".
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY TXT CNT
           EXIT PROGRAM.
       END PROGRAM SUB.
       END PROGRAM PROGB.
