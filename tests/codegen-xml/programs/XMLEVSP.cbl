      * XML-EVENT is an alphanumeric item of 30 characters: the program
      * sees each event name padded with blanks when it displays, moves,
      * compares or strings it, during the parse and after it.
      * XML-TEXT is as long as the event's text.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLEVSP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC  PIC X(25) VALUE "<abcdef x='1'>hi</abcdef>".
       01 DOC2 PIC X(7) VALUE "<a></b>".
       01 W    PIC X(32).
       01 T    PIC X(8).
       01 S    PIC X(40).
       01 N    PIC 99.
       01 CNT  PIC 99.
       PROCEDURE DIVISION.
           XML PARSE DOC PROCESSING PROCEDURE SHOW
             ON EXCEPTION DISPLAY "WRONG: EXCEPTION"
             NOT ON EXCEPTION DISPLAY "AFTER [" XML-EVENT "]"
           END-XML
           XML PARSE DOC2 PROCESSING PROCEDURE SHOW
             ON EXCEPTION DISPLAY "EXC [" XML-EVENT "][" XML-TEXT "]"
           END-XML
           STOP RUN.
       SHOW.
           MOVE LENGTH OF XML-TEXT TO N
           DISPLAY "[" XML-EVENT "][" XML-TEXT "] " N
           MOVE XML-EVENT TO W
           MOVE XML-TEXT TO T
           DISPLAY "{" W "}<" T ">"
           MOVE SPACES TO S
           STRING XML-EVENT DELIMITED BY SIZE "|" DELIMITED BY SIZE
             INTO S
           MOVE 0 TO CNT
           INSPECT W TALLYING CNT FOR ALL SPACES
           DISPLAY S CNT
           IF XML-EVENT = "START-OF-ELEMENT"
              DISPLAY "IS START-OF-ELEMENT"
           END-IF.
