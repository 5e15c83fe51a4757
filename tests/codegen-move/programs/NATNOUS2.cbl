       IDENTIFICATION DIVISION.
       PROGRAM-ID. NATNOUS2.
      * PIC N without a USAGE clause holds national characters as
      * USAGE NATIONAL does, in every statement that looks at them:
      * INSPECT with national literals and figurative constants,
      * UNSTRING and STRING of national items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N4 PIC N(4).
       01 N2 PIC N(2).
       01 U4 PIC N(4) USAGE NATIONAL VALUE NX"8260814082618140".
       01 C  PIC 99 VALUE 0.
       PROCEDURE DIVISION.
           MOVE NX"8260814082608140" TO N4
           INSPECT N4 TALLYING C FOR ALL NX"8260"
           INSPECT N4 REPLACING ALL SPACE BY ZERO
           DISPLAY "INSPECT " C " " FUNCTION HEX-OF(N4)
           UNSTRING U4 DELIMITED BY SPACE INTO N2 N4
           DISPLAY "UNSTRING " FUNCTION HEX-OF(N2) " "
               FUNCTION HEX-OF(N4)
           STRING U4 DELIMITED BY SPACE ZERO DELIMITED BY SIZE INTO N2
           DISPLAY "STRING " FUNCTION HEX-OF(N2)
           STOP RUN.
