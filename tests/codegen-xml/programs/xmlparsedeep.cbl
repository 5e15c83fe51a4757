      * XML PARSE of documents nested 16,383 and 16,384 deep, made here:
      * the first fills the path of open elements (a slash and a name
      * for each) to its 32,766 bytes and parses to its end; the second
      * passes that depth and ends with the exception code of the depth
      * limit, not with -1.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLDEEP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(120000).
       01 DEPTH PIC 9(5).
       01 LEN PIC 9(6).
       01 K PIC 9(6).
       01 STARTS PIC 9(6).
       01 ENDS PIC 9(6).
       01 XC PIC -(9)9.
       01 TXT PIC X(5).
       PROCEDURE DIVISION.
       MAIN.
           MOVE 16383 TO DEPTH
           PERFORM PARSE-DOC
           MOVE 16384 TO DEPTH
           PERFORM PARSE-DOC
           STOP RUN.
       PARSE-DOC.
           MOVE SPACES TO DOC
           MOVE 1 TO LEN
           PERFORM DEPTH TIMES
             MOVE "<a>" TO DOC (LEN:3)
             ADD 3 TO LEN
           END-PERFORM
           PERFORM DEPTH TIMES
             MOVE "</a>" TO DOC (LEN:4)
             ADD 4 TO LEN
           END-PERFORM
           SUBTRACT 1 FROM LEN
           MOVE 0 TO STARTS ENDS
           XML PARSE DOC (1:LEN) PROCESSING PROCEDURE COUNT-IT
             ON EXCEPTION
               MOVE XML-CODE TO XC
               DISPLAY DEPTH " EXCEPTION" XC " STARTS " STARTS
                       " ENDS " ENDS
             NOT ON EXCEPTION
               MOVE XML-CODE TO XC
               DISPLAY DEPTH " PARSED" XC " STARTS " STARTS
                       " ENDS " ENDS
           END-XML.
       COUNT-IT.
           EVALUATE XML-EVENT
             WHEN "START-OF-ELEMENT" ADD 1 TO STARTS
             WHEN "END-OF-ELEMENT" ADD 1 TO ENDS
             WHEN "EXCEPTION"
               MOVE XML-CODE TO XC
               MOVE XML-TEXT TO TXT
               DISPLAY "EVENT EXCEPTION" XC " TEXT " TXT
           END-EVALUATE.
