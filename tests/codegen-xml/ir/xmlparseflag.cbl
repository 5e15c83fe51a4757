      * The document of XML PARSE: a file record is passed with the
      * file flag 1, a WORKING-STORAGE item with 0; each statement has
      * its own position and result variables.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. XMLPARSEFLAG.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT DOCS ASSIGN TO "docs.xml"
             ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD DOCS.
       01 DOC-REC PIC X(80).
       WORKING-STORAGE SECTION.
       01 DOC PIC X(40).
       PROCEDURE DIVISION.
           XML PARSE DOC-REC PROCESSING PROCEDURE P
           XML PARSE DOC PROCESSING PROCEDURE P
           STOP RUN.
       P.
           CONTINUE.
