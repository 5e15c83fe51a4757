       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBA.
       DATA DIVISION.
       LINKAGE SECTION.
       01  M                PIC X(11).
       PROCEDURE DIVISION USING M.
           DISPLAY "SUBA GOT " M
           GOBACK.
