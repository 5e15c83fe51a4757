       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D PIC X(100).
       01 G.
          05 G1 PIC X(5).
       01 C PIC 9(4).
       01 V PIC X(8).
       PROCEDURE DIVISION.
       MAIN.
           XML GENERATE D FROM G COUNT IN C
               WITH ENCODING 1208 WITH XML-DECLARATION WITH ATTRIBUTES
               NAMESPACE IS "urn:x" NAMESPACE-PREFIX IS "p"
               ON EXCEPTION CONTINUE
               NOT ON EXCEPTION CONTINUE
           END-XML.
           XML GENERATE D FROM G WITH ATTRIBUTES.
           XML PARSE D VALIDATING WITH V
               PROCESSING PROCEDURE P1 THRU P2
               ON EXCEPTION CONTINUE
           END-XML.
           STOP RUN.
       P1.
           EXIT.
       P2.
           EXIT.
