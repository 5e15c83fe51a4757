       IDENTIFICATION DIVISION.
       PROGRAM-ID. CLASSORD.
      * A numeric literal of CLASS is a character's ordinal, 1 to 256; a
      * text literal beside THRU is one character.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CLASS ORDS IS 2137.45 THRU 68 'AB'
           CLASS WIDE IS 'AB' THRU 'C'.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC X VALUE "A".
       PROCEDURE DIVISION.
           IF X IS ORDS DISPLAY "ORDS" END-IF
           STOP RUN.
