       IDENTIFICATION DIVISION.
       PROGRAM-ID. FJCOPY.
      * A COPY statement the reader refuses under the pass-error option.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           COPY MEMBER REPLACING LEADING ==A== WITH ==B==.
       PROCEDURE DIVISION.
           STOP RUN.
