       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATWIDE.
      * An alphanumeric item of 20,000 characters moved to a national
      * item of as many: each character in its full-width form, taking
      * 40,000 bytes, and nothing beside the receiver is touched.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC X(20000).
       01 NN PIC N(20000) USAGE NATIONAL.
       01 KEPT PIC X(10) VALUE "KEPT".
       PROCEDURE DIVISION.
           MOVE ALL "A" TO X
           MOVE "Z" TO X(20000:1)
           MOVE X TO NN
           DISPLAY FUNCTION HEX-OF(NN(1:4)) " "
               FUNCTION HEX-OF(NN(39997:4))
           DISPLAY KEPT
           STOP RUN.
