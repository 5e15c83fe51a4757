       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATLONG.
      * A national item of more than 32,766 bytes is padded with
      * national spaces to its end, as a short one is.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC N(20000) USAGE NATIONAL.
       01 C PIC 9(6) VALUE 0.
       PROCEDURE DIVISION.
           MOVE NX"8260" TO N
           INSPECT N TALLYING C FOR ALL SPACES
           DISPLAY C " " FUNCTION HEX-OF(N(39997:4))
           STOP RUN.
