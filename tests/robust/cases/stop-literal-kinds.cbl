       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOPLITS.
      * STOP with a hexadecimal literal shows its characters, as
      * STOP with other literals and figurative constants does.
       PROCEDURE DIVISION.
           DISPLAY "BEFORE"
           STOP X"4142"
           STOP "CD"
           STOP 12
           STOP HIGH-VALUE
           STOP X"2A"
           DISPLAY "AFTER"
           STOP RUN.
