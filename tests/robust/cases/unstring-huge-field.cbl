       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNSTRHUG.
      * UNSTRING of a 100 MB sending item into receivers that take their
      * field by the rules of MOVE: justified, numeric and edited.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SRC    PIC X(99999999) VALUE "1200000".
       01 RJ     PIC XX JUST RIGHT.
       01 RS     PIC S9 SIGN TRAILING SEPARATE.
       01 RE     PIC ZZ9.
       01 D4     PIC X(4).
       01 PTR    PIC 99.
       PROCEDURE DIVISION.
           MOVE 1 TO PTR
           UNSTRING SRC DELIMITED BY ZERO INTO RJ DELIMITER IN D4
               WITH POINTER PTR
           DISPLAY RJ "|" D4 "|" PTR
           MOVE 1 TO PTR
           UNSTRING SRC DELIMITED BY "00" INTO RS RE WITH POINTER PTR
           DISPLAY RS "|" RE "|" PTR
           MOVE "   7" TO SRC
           UNSTRING SRC DELIMITED BY ALL SPACES INTO RE RJ
           DISPLAY RE "|" RJ "|"
           STOP RUN.
