       IDENTIFICATION DIVISION.
       PROGRAM-ID. P.
      * An undefined indicator under the pass-error option: an error of
      * the source text, which the option does not pass over.
       PROCEDURE DIVISION.
      $    DISPLAY "A".
           STOP RUN.
