      * Items of one name keep their own pictures; items written
      * without a name give no tags (an unnamed group keeps its items).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLGENNAMES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(300).
       01 CNT PIC 9(3) VALUE 0.
       01 REC.
          02 G1.
             03 AMT PIC 9(4) VALUE 12.
          02 G2.
             03 AMT PIC 9(2)V99 VALUE 3.5.
          02 PIC X(3) VALUE "zzz".
          02.
             03 INNER PIC X VALUE "u".
          02 LAST-ONE PIC X VALUE "L".
       PROCEDURE DIVISION.
           XML GENERATE DOC FROM REC COUNT IN CNT
           DISPLAY DOC (1:CNT)
           GOBACK.
