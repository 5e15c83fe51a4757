      * A document that is one run of text after its "<": the EXCEPTION
      * text is the whole document, and the program's other data stay.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLPARSETEXT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 BEFORE-DOC PIC X(8) VALUE "before".
       01 DOC PIC X(40) VALUE
           "<just-a-long-run-of-text-with-no-end....".
       01 AFTER-DOC PIC X(8) VALUE "after".
       01 EVT PIC X(30).
       PROCEDURE DIVISION.
           XML PARSE DOC PROCESSING PROCEDURE SHOW
             ON EXCEPTION DISPLAY "EXCEPTION"
           END-XML
           DISPLAY BEFORE-DOC "|" DOC "|" AFTER-DOC
           STOP RUN.
       SHOW.
           MOVE XML-EVENT TO EVT
           INSPECT EVT REPLACING ALL LOW-VALUE BY SPACE
           DISPLAY EVT "|" XML-TEXT "|".
