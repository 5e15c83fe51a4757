       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNSTRFLD.
      * UNSTRING stores each field as a MOVE would: justified and
      * numeric receivers, DELIMITER IN items padded with spaces (also
      * when no delimiter ends the field), empty fields blanking their
      * receiver, the whole sending item examined (trailing blanks
      * included) and POINTER stopping at its end.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC    PIC X(7) VALUE "1200000".
       01 SRC2   PIC X(8) VALUE "A,,B    ".
       01 SRC3   PIC X(6) VALUE "ABCDEF".
       01 R1     PIC X.
       01 RJ     PIC X JUST RIGHT.
       01 RS     PIC S9 SIGN TRAILING SEPARATE.
       01 RX1    PIC XX.
       01 RX2    PIC XX.
       01 RX3    PIC XX.
       01 R5     PIC X(5).
       01 N2     PIC 99.
       01 D4     PIC X(4).
       01 CNT    PIC 99.
       01 PTR    PIC 99.
       PROCEDURE DIVISION.
           PERFORM RESET-ALL.
           UNSTRING SRC DELIMITED BY ZERO INTO R1 DELIMITER IN D4
               COUNT IN CNT WITH POINTER PTR
               ON OVERFLOW DISPLAY "OVERFLOW".
           DISPLAY R1 "|" D4 "|" CNT "|" PTR.
           PERFORM RESET-ALL.
           UNSTRING SRC DELIMITED BY ZERO INTO RJ DELIMITER IN D4
               WITH POINTER PTR.
           DISPLAY RJ "|" D4 "|" PTR.
           PERFORM RESET-ALL.
           UNSTRING SRC DELIMITED BY ZERO INTO RS WITH POINTER PTR.
           DISPLAY RS "|" PTR.
           PERFORM RESET-ALL.
           UNSTRING SRC2 DELIMITED BY "," INTO RX1 RX2 RX3
               WITH POINTER PTR.
           DISPLAY RX1 "|" RX2 "|" RX3 "|" PTR.
           PERFORM RESET-ALL.
           UNSTRING SRC2 DELIMITED BY "," INTO RX1 N2 RX3
               WITH POINTER PTR.
           DISPLAY RX1 "|" N2 "|" RX3 "|" PTR.
           PERFORM RESET-ALL.
           UNSTRING SRC2 DELIMITED BY "B" INTO RX1 RX2 DELIMITER IN D4
               WITH POINTER PTR ON OVERFLOW DISPLAY "OVERFLOW".
           DISPLAY RX1 "|" RX2 "|" D4 "|" PTR.
           PERFORM RESET-ALL.
           MOVE 3 TO PTR.
           UNSTRING SRC3 INTO R5 R1 WITH POINTER PTR.
           DISPLAY R5 "|" R1 "|" PTR.
           STOP RUN.
       RESET-ALL.
           MOVE "****" TO D4.
           MOVE "QQ" TO RX1 RX2 RX3.
           MOVE 55 TO N2.
           MOVE 1 TO PTR.
           MOVE 0 TO CNT.
