       IDENTIFICATION DIVISION.
       PROGRAM-ID. VALANED.
      * VALUE of an alphanumeric-edited item is stored as written.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 E1       PIC XXBXX VALUE "AB CD".
       01 E2       PIC X/X/X VALUE "1/2/3".
       01 E3       PIC X0XBX VALUE "A0B C".
       01 E4       PIC XBX VALUE "AB".
       01 E5       PIC XBXB VALUE "ABCD".
       01 E6       PIC XX/XX VALUE ZERO.
       PROCEDURE DIVISION.
           DISPLAY "[" E1 "]"
           DISPLAY "[" E2 "]"
           DISPLAY "[" E3 "]"
           DISPLAY "[" E4 "]"
           DISPLAY "[" E5 "]"
           DISPLAY "[" E6 "]"
           MOVE "ABCD" TO E1
           DISPLAY "[" E1 "]"
           STOP RUN.
