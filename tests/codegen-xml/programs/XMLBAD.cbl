      * XML PARSE of documents that are not well-formed ends in ON
      * EXCEPTION with the exception code of the fault; well-formed
      * documents end in NOT ON EXCEPTION with XML-CODE 0.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLBAD.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOCS.
          05 FILLER PIC X(40) VALUE '<r><a><b>'.
          05 FILLER PIC X(40) VALUE '<r><</r>'.
          05 FILLER PIC X(40) VALUE '<r>&nosuch;</r>'.
          05 FILLER PIC X(40) VALUE '<r>&amp</r>'.
          05 FILLER PIC X(40) VALUE '<r/>junk'.
          05 FILLER PIC X(40) VALUE "<r a='1' a='2'/>".
          05 FILLER PIC X(40) VALUE '<r><!-- a -- b --></r>'.
          05 FILLER PIC X(40) VALUE '<1r/>'.
          05 FILLER PIC X(40) VALUE '   '.
          05 FILLER PIC X(40) VALUE '<r></R>'.
          05 FILLER PIC X(40) VALUE '<r><a></r></a>'.
          05 FILLER PIC X(40) VALUE "<r a='1'><b>x</b></r>".
          05 FILLER PIC X(40)
             VALUE "<?xml version='1.0'?><r>&lt;&amp;</r>".
       01 DOC-TABLE REDEFINES DOCS.
          05 DOC PIC X(40) OCCURS 13.
       01 I PIC 99.
       01 DL PIC 99.
       01 XC PIC -(4)9.
       01 EVENTS PIC 99.
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 13
             MOVE 0 TO DL EVENTS
             INSPECT FUNCTION REVERSE(DOC(I)) TALLYING DL
               FOR LEADING SPACE
             COMPUTE DL = 40 - DL
             IF DL = 0 MOVE 3 TO DL END-IF
             XML PARSE DOC(I)(1:DL) PROCESSING PROCEDURE COUNT-EVENT
               ON EXCEPTION
                 MOVE XML-CODE TO XC
                 DISPLAY I ' ON EXCEPTION ' XC ' AFTER ' EVENTS
               NOT ON EXCEPTION
                 MOVE XML-CODE TO XC
                 DISPLAY I ' NOT ON EXCEPTION ' XC ' AFTER ' EVENTS
             END-XML
           END-PERFORM
           STOP RUN.
       COUNT-EVENT.
           ADD 1 TO EVENTS.
