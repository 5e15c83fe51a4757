       IDENTIFICATION DIVISION.
       PROGRAM-ID. GOTOALT.
      * ALTER changes the target of the GO TO that forms a paragraph:
      * before any ALTER the GO TO keeps its own target, each ALTER
      * replaces the target, a new target may be a section, and a GO TO
      * written without a target goes where ALTER sends it.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN SECTION.
       M-1.
           PERFORM SWITCHER THRU SWITCHER-EXIT.
           ALTER SWITCH TO PROCEED TO P-B.
           PERFORM SWITCHER THRU SWITCHER-EXIT.
           ALTER SWITCH TO P-C.
           PERFORM SWITCHER THRU SWITCHER-EXIT.
           ALTER SWITCH TO PROCEED TO P-A.
           PERFORM SWITCHER THRU SWITCHER-EXIT.
           ALTER BLANK-GO TO PROCEED TO LOOP-END.
           GO TO LOOP.
       M-2.
           ALTER SWITCH TO PROCEED TO OTHER-SECT.
           GO TO SWITCH.
       SWITCHER.
           GO TO SWITCH.
       SWITCH.
           GO TO P-A.
       P-A.
           DISPLAY "A".
           GO TO SWITCHER-EXIT.
       P-B.
           DISPLAY "B".
           GO TO SWITCHER-EXIT.
       P-C.
           DISPLAY "C".
       SWITCHER-EXIT.
           EXIT.
       LOOP.
           ADD 1 TO N.
           IF N = 3
               ALTER BLANK-GO TO PROCEED TO M-2
           END-IF.
       BLANK-GO.
           GO TO.
       LOOP-END.
           DISPLAY "LOOP " N.
           GO TO LOOP.
       OTHER-SECT SECTION.
       O-1.
           DISPLAY "SECTION".
           STOP RUN.
