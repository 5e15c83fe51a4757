      * XML GENERATE of a group with an OCCURS DEPENDING ON table: the
      * current occurrences, none for 0, at most the maximum; the
      * fixed table beside it gives all of its occurrences.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENODO.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(500).
       01 CNT PIC 9(3) VALUE 0.
       01 XC PIC -(9)9.
       01 K PIC 9.
       01 N PIC 99 VALUE 5.
       01 G.
          02 A PIC 9(3) VALUE 42.
          02 E PIC X OCCURS 2.
          02 T OCCURS 1 TO 5 DEPENDING ON N.
             03 B PIC XX.
             03 C PIC 9.
       PROCEDURE DIVISION.
           MOVE "e" TO E (1)
           MOVE "f" TO E (2)
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 5
             MOVE "b" TO B (K)
             MOVE K TO C (K)
           END-PERFORM
           MOVE 3 TO N PERFORM GEN
           MOVE 0 TO N PERFORM GEN
           MOVE 5 TO N PERFORM GEN
           MOVE 7 TO N PERFORM GEN
           GOBACK.
       GEN.
           MOVE SPACES TO DOC
           XML GENERATE DOC FROM G COUNT IN CNT
             ON EXCEPTION DISPLAY "EXCEPTION"
             NOT ON EXCEPTION
               MOVE XML-CODE TO XC
               DISPLAY "N=" N " CODE" XC
           END-XML
           DISPLAY DOC (1:CNT).
