      * XML GENERATE into reference-modified receivers: the document is
      * bounded by the receiver's length, constant or computed, as by a
      * receiver of that size, in the general form and in the piecewise
      * form (a table with OCCURS DEPENDING ON); the rest of the item is
      * left as it was.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENREFM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(40).
       01 CNT PIC 9(3) VALUE 0.
       01 XC PIC -(9)9.
       01 P PIC 99 VALUE 5.
       01 L PIC 99 VALUE 12.
       01 N PIC 9 VALUE 2.
       01 G.
          02 A PIC X(5) VALUE "hello".
          02 B PIC X(5) VALUE "world".
       01 H.
          02 T OCCURS 1 TO 3 DEPENDING ON N.
             03 C PIC X VALUE "c".
       PROCEDURE DIVISION.
           MOVE ALL "*" TO DOC
           XML GENERATE DOC (1:31) FROM G COUNT IN CNT
             ON EXCEPTION DISPLAY "WRONG: EXCEPTION"
             NOT ON EXCEPTION MOVE XML-CODE TO XC DISPLAY "FITS" XC
           END-XML
           DISPLAY DOC " " CNT
           MOVE ALL "*" TO DOC
           XML GENERATE DOC (P:L) FROM G COUNT IN CNT
             ON EXCEPTION MOVE XML-CODE TO XC DISPLAY "EXCEPTION" XC
             NOT ON EXCEPTION DISPLAY "WRONG: NOT EXCEPTION"
           END-XML
           DISPLAY DOC " " CNT
           XML GENERATE DOC (1:L) FROM H
             ON EXCEPTION MOVE XML-CODE TO XC DISPLAY "ODO EXCEPTION" XC
             NOT ON EXCEPTION DISPLAY "WRONG: NOT EXCEPTION"
           END-XML
           MOVE 1 TO N
           MOVE 40 TO L
           MOVE SPACES TO DOC
           XML GENERATE DOC (1:L) FROM H COUNT IN CNT
             ON EXCEPTION DISPLAY "WRONG: EXCEPTION"
             NOT ON EXCEPTION MOVE XML-CODE TO XC DISPLAY "ODO FITS" XC
           END-XML
           DISPLAY DOC (1:CNT) " " CNT
           GOBACK.
