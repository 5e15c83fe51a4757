       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTSHARE.
      * Two separately compiled programs of one source share the
      * storage of an EXTERNAL record, also when they describe it
      * with other items; a larger description takes it over.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHARED-DATA IS EXTERNAL.
          03 SD-A PIC X(2).
          03 SD-B PIC 9(4).
       PROCEDURE DIVISION.
           MOVE "AB" TO SD-A
           MOVE 12 TO SD-B
           CALL "EXTSUB"
           DISPLAY "MAIN " SD-A " " SD-B
           CALL "EXTBIG"
           DISPLAY "MAIN " SD-A " " SD-B
           STOP RUN.
       END PROGRAM EXTSHARE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTSUB.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHARED-DATA IS EXTERNAL.
          03 SD-ALL PIC X(6).
       PROCEDURE DIVISION.
           DISPLAY "SUB " SD-ALL
           MOVE "ZZ0099" TO SD-ALL
           EXIT PROGRAM.
       END PROGRAM EXTSUB.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTBIG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 SHARED-DATA IS EXTERNAL.
          03 SD-ALL PIC X(6).
          03 SD-MORE PIC X(4).
       PROCEDURE DIVISION.
           DISPLAY "BIG " SD-ALL
           MOVE "YY0042" TO SD-ALL
           MOVE "MORE" TO SD-MORE
           DISPLAY "BIG " SD-MORE
           EXIT PROGRAM.
       END PROGRAM EXTBIG.
