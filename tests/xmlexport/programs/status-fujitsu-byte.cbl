       IDENTIFICATION DIVISION.
       PROGRAM-ID. P.
      * An invalid byte under the pass-error option: the source is not
      * read whole, and the run fails.
       PROCEDURE DIVISION.
           DISPLAY "A" ÿ.
           STOP RUN.
