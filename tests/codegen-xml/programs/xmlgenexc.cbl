      * A receiving item too small for the document: the text stops
      * at the last piece that fits and the exception phrase runs with
      * the runtime's XML-CODE; without ON EXCEPTION control goes on.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENEXC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(20).
       01 BIG PIC X(60).
       01 CNT PIC 9(3) VALUE 0.
       01 XC PIC -(9)9.
       01 G.
          02 A PIC X(5) VALUE "hello".
          02 B PIC X(5) VALUE "world".
       PROCEDURE DIVISION.
           MOVE ALL "*" TO DOC
           XML GENERATE DOC FROM G COUNT IN CNT
             ON EXCEPTION
               MOVE XML-CODE TO XC
               DISPLAY "EXCEPTION " XC
             NOT ON EXCEPTION DISPLAY "NOT EXCEPTION"
           END-XML
           DISPLAY DOC " " CNT
           XML GENERATE DOC FROM G
             NOT ON EXCEPTION DISPLAY "WRONG: NOT EXCEPTION"
           END-XML
           DISPLAY "AFTER NOT ON EXCEPTION"
           XML GENERATE DOC FROM G
           MOVE XML-CODE TO XC
           DISPLAY "NO PHRASE " XC
           XML GENERATE BIG FROM G COUNT IN CNT
             ON EXCEPTION DISPLAY "WRONG: EXCEPTION"
           END-XML
           MOVE XML-CODE TO XC
           DISPLAY BIG (1:CNT) XC
           GOBACK.
