       IDENTIFICATION DIVISION.
       PROGRAM-ID. TMP2G.
      * Items that fit, whose UNSTRING takes a work area as long as its
      * sending item for each numeric receiver: refused when compiling,
      * not at the link
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC    PIC X(99999999).
       01 RS     PIC S9.
       PROCEDURE DIVISION.
           UNSTRING SRC DELIMITED "00" INTO RS RS RS RS RS RS RS RS
               RS RS RS RS RS RS RS RS RS RS RS RS RS RS
           STOP RUN.
