      * Receiving items at the limits of the generation buffers: the
      * 32767-byte and 4194304-byte temporaries and the shared module
      * buffer of receivers of 4194304 bytes and more.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENBIG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R32766 PIC X(32766).
       01 R32767 PIC X(32767).
       01 R4M-A PIC X(4194304).
       01 R4M-B PIC X(4194304).
       01 CNT PIC 9(7) VALUE 0.
       01 G.
          02 V PIC X(4) VALUE "data".
       PROCEDURE DIVISION.
           XML GENERATE R32766 FROM G COUNT IN CNT
           DISPLAY R32766 (1:CNT) " " CNT
           XML GENERATE R32767 FROM G COUNT IN CNT
           DISPLAY R32767 (1:CNT) " " CNT
           XML GENERATE R4M-A FROM G COUNT IN CNT
           DISPLAY R4M-A (1:CNT) " " CNT
           MOVE "DATA" TO V
           XML GENERATE R4M-B FROM G COUNT IN CNT
           DISPLAY R4M-B (1:CNT) " " CNT
           DISPLAY R4M-A (1:CNT)
           GOBACK.
