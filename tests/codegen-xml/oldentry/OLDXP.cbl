      * A called program with an XML PARSE: oldentry.sh gives its compiled
      * code the runtime entries of the XML PARSE of earlier compiles.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. OLDXP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(8) VALUE '<a>x</a>'.
       01 EVT PIC X(30).
       PROCEDURE DIVISION.
           XML PARSE DOC PROCESSING PROCEDURE SHOW.
           GOBACK.
       SHOW.
           MOVE XML-EVENT TO EVT
           INSPECT EVT REPLACING ALL LOW-VALUE BY SPACE
           DISPLAY EVT.
