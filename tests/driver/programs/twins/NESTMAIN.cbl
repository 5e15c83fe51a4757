      * Calls NEST1 and NEST2, which each contain a program INNER:
      * qmcob -x NESTMAIN.cbl NEST1.cbl NEST2.cbl -o app
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTMAIN.
       PROCEDURE DIVISION.
           CALL "NEST1"
           CALL "NEST2"
           STOP RUN.
