       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRWHOLE.
      * STRING items without a DELIMITED phrase are sent whole.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC X(8) VALUE ALL "*".
       01 Y PIC X(3) VALUE "a b".
       PROCEDURE DIVISION.
           STRING "abc" "de" INTO X.
           DISPLAY X.
           MOVE ALL "*" TO X.
           STRING Y "-" DELIMITED BY SIZE "xyz" INTO X.
           DISPLAY X.
           STOP RUN.
