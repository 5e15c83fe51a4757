       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPCOMA.
      * With DECIMAL-POINT IS COMMA a numeric literal is displayed with
      * the digits, sign and decimal comma it is written with, and an
      * edited item's numeric VALUE is edited with the comma as point.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  E PIC Z.ZZ9,99 VALUE 1234,5.
       PROCEDURE DIVISION.
           DISPLAY 1,5.
           DISPLAY "[" -0,25 "] [" +12,50 "] [" ,5 "] [" 12 "]".
           DISPLAY 1,5E2 " " -2,5E-1.
           DISPLAY E.
           STOP RUN.
