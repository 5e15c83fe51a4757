       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARFLT.
      * An index varied from a floating-point literal starts at its
      * integer value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 T.
          02 EL PIC X OCCURS 10 INDEXED BY I.
       01 N PIC 99.
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 2.0E+0 BY 3 UNTIL I > 9
             SET N TO I
             DISPLAY N
           END-PERFORM
           STOP RUN.
