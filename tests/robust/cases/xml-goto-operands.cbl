      * XML GENERATE and XML PARSE take data items, GO TO DEPENDING ON an
      * integer item: functions are refused where they stand, and so is
      * an item that XML GENERATE has no text for.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGOTO.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X1 PIC X(40).
       01 G.
          02 GX PIC X(4).
       01 NN PIC 9 VALUE 5 USAGE NATIONAL.
       01 T PIC X OCCURS 4 INDEXED BY K.
       PROCEDURE DIVISION.
       P0.
           XML GENERATE X1 FROM FUNCTION PI
           XML GENERATE FUNCTION UPPER-CASE(X1) FROM G
           XML GENERATE X1 FROM G COUNT IN FUNCTION REVERSE(-1)
           XML GENERATE X1 FROM K
           XML PARSE FUNCTION CURRENT-DATE PROCESSING PROCEDURE P1
           GO TO P1 P2 DEPENDING ON FUNCTION CURRENT-DATE
           STOP RUN.
       P1.
           CONTINUE.
       P2.
           CONTINUE.
