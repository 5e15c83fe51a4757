       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLASSREP.
      * A CLASS may name a character more than once, and may list all
      * 256 characters.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CLASS LETTERS IS 'A' THRU 'Z' 'A' THRU 'Z' 'A' THRU 'Z'
                            'A' THRU 'Z' 'A' THRU 'Z' 'A' THRU 'Z'
                            'A' THRU 'Z' 'A' THRU 'Z' 'A' THRU 'Z'
                            'A' THRU 'Z' 'A' THRU 'Z' 'ABC'
           CLASS EVERY-CHAR IS 1 THRU 256 1 THRU 10.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC X(3) VALUE "QRS".
       01 Y PIC X(3) VALUE "Q1S".
       PROCEDURE DIVISION.
           IF X IS LETTERS DISPLAY "X LETTERS" END-IF
           IF Y IS NOT LETTERS DISPLAY "Y NOT LETTERS" END-IF
           IF Y IS EVERY-CHAR DISPLAY "Y EVERY-CHAR" END-IF
           STOP RUN.
