       IDENTIFICATION DIVISION.
       PROGRAM-ID. NGABS.
      * NEXT GROUP with a line number and without PLUS: the next group
      * starts on that line, on this page when the line lies below the
      * group just printed, else on the next page (never above FIRST
      * DETAIL there). CFOUT: a control footing's NEXT GROUP 12. HDOUT:
      * a report heading's NEXT GROUP 4 places the page heading; a
      * detail's NEXT GROUP 9 and another's NEXT GROUP 5 place the
      * detail after them.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT CFF ASSIGN TO CFOUT.
           SELECT HDF ASSIGN TO HDOUT.
       DATA DIVISION.
       FILE SECTION.
       FD  CFF REPORT IS RC.
       FD  HDF REPORT IS RHD.
       WORKING-STORAGE SECTION.
       01  N PIC 99 VALUE 0.
       01  K PIC 9 VALUE 0.
       REPORT SECTION.
       RD  RC CONTROL IS K PAGE LIMIT 20 LINES HEADING 1
           FIRST DETAIL 3.
       01  TYPE PAGE HEADING.
           05  LINE 1 COLUMN 1 PIC X(2) VALUE "PH".
       01  DC TYPE DETAIL.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "DE".
           05  COLUMN 4 PIC 99 SOURCE N.
       01  TYPE CONTROL FOOTING K NEXT GROUP 12.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "CF".
           05  COLUMN 4 PIC 9 SOURCE K.
       RD  RHD PAGE LIMIT 12 LINES HEADING 1 FIRST DETAIL 6.
       01  TYPE REPORT HEADING NEXT GROUP 4.
           05  LINE 1 COLUMN 1 PIC X(2) VALUE "RH".
       01  TYPE PAGE HEADING.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "PH".
       01  DA TYPE DETAIL NEXT GROUP 9.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "DA".
           05  COLUMN 4 PIC 99 SOURCE N.
       01  DB TYPE DETAIL NEXT GROUP 5.
           05  LINE PLUS 1 COLUMN 1 PIC X(2) VALUE "DB".
           05  COLUMN 4 PIC 99 SOURCE N.
       PROCEDURE DIVISION.
           OPEN OUTPUT CFF HDF
           INITIATE RC RHD
           PERFORM 6 TIMES
             ADD 1 TO N
             DIVIDE N BY 2 GIVING K
             GENERATE DC
           END-PERFORM
           MOVE 1 TO N
           GENERATE DA
           ADD 1 TO N
           GENERATE DA
           ADD 1 TO N
           GENERATE DB
           ADD 1 TO N
           GENERATE DA
           TERMINATE RC RHD
           CLOSE CFF HDF
           STOP RUN.
