       IDENTIFICATION DIVISION.
       PROGRAM-ID. ZPû85.
      * An invalid byte in the program name under the pass-error option.
       PROCEDURE DIVISION.
           STOP RUN.
