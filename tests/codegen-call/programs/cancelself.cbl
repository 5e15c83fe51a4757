       IDENTIFICATION DIVISION.
       PROGRAM-ID. CANCSELF.
      * A RECURSIVE program that CANCELs itself: it is active, so the
      * CANCEL ends the run with status 255 and a line naming it; its
      * storage is never reset under it.
       PROCEDURE DIVISION.
           CALL "CANCSUB"
           DISPLAY "BACK IN CANCSELF"
           STOP RUN.
       END PROGRAM CANCSELF.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CANCSUB RECURSIVE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CNT PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CNT
           DISPLAY "BEFORE " CNT
           CANCEL "CANCSUB"
           DISPLAY "AFTER " CNT
           GOBACK.
       END PROGRAM CANCSUB.
