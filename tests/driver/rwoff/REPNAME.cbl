      * REPORT and REPORTS are plain names without the report writer.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REPNAME.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 REPORTS.
          05 REPORT PIC X(4) VALUE "DONE".
       PROCEDURE DIVISION.
           DISPLAY REPORT OF REPORTS
           STOP RUN.
