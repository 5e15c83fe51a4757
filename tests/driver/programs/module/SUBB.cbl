       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBB.
       DATA DIVISION.
       LINKAGE SECTION.
       01  M                PIC X(11).
       PROCEDURE DIVISION USING M.
           DISPLAY "SUBB GOT " M
           GOBACK.
