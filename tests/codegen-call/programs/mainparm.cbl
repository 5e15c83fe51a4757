       IDENTIFICATION DIVISION.
       PROGRAM-ID. MAINPARM.
      * A main program run with arguments: its first USING item is the
      * PARM (halfword length, then the arguments joined by one blank),
      * a further item gets zeroed storage.
       DATA DIVISION.
       LINKAGE SECTION.
       01  P.
           05  P-LEN  PIC S9(4) COMP.
           05  P-TXT  PIC X(20).
       01  Q PIC X(4).
       PROCEDURE DIVISION USING P Q.
           DISPLAY "LEN=" P-LEN " TXT=[" P-TXT(1:P-LEN) "]"
           IF Q = LOW-VALUES DISPLAY "Q ZERO" END-IF
           MOVE "ABCD" TO Q
           DISPLAY "Q=" Q
           STOP RUN.
