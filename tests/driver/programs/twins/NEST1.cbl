      * Each of NEST1 and NEST2 contains a program INNER: contained
      * programs are local to their source, so the two link together.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. NEST1.
       PROCEDURE DIVISION.
           CALL "INNER"
           GOBACK.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. INNER.
       PROCEDURE DIVISION.
           DISPLAY "INNER OF NEST1"
           GOBACK.
       END PROGRAM INNER.
       END PROGRAM NEST1.
