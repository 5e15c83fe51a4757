       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLOCKFIX.
      * With QUILLMARK_DATE=20010315 and QUILLMARK_TIME=123456 every
      * date and time the run reads is that moment's: the current date
      * of the formatted form, the seconds past midnight, and the year
      * that ends the window of YEAR-TO-YYYY (2001 + 50).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 STAMP PIC X(15).
       01 SECS  PIC 9(5).
       01 YYYY  PIC 9(4).
       PROCEDURE DIVISION.
           MOVE FUNCTION FORMATTED-CURRENT-DATE("YYYYMMDDThhmmss")
             TO STAMP
           DISPLAY STAMP
           COMPUTE SECS = FUNCTION SECONDS-PAST-MIDNIGHT
           DISPLAY SECS
           COMPUTE YYYY = FUNCTION YEAR-TO-YYYY(60)
           DISPLAY YYYY
           STOP RUN.
