      * YEARWINDOW and UNDATE give the window of --yearwindow as a
      * constant; DATEVAL of a text date returns it as a text of as many
      * digits as its pattern has characters. A date with fewer digits
      * than its pattern, text or numeric, has its year widened.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DATEWIN.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D6   PIC 9(6) VALUE 050315.
       01 DX   PIC X(6) VALUE "850315".
       01 DS   PIC X(4) VALUE "0315".
       01 D8   PIC X(8) VALUE "19990101".
       01 N4   PIC 9(4) VALUE 9912.
       01 N5   PIC 9(4) VALUE 0512.
       01 N    PIC 9(8).
       01 R    PIC X(10).
       PROCEDURE DIVISION.
           COMPUTE N = FUNCTION YEARWINDOW.
           DISPLAY "YEARWINDOW     " N.
           COMPUTE N = FUNCTION UNDATE(D6).
           DISPLAY "UNDATE         " N.
           COMPUTE N = FUNCTION YEARWINDOW + 1.
           DISPLAY "YEARWINDOW + 1 " N.
           MOVE FUNCTION DATEVAL(DX, "YYXXXX") TO R.
           DISPLAY "DATEVAL YYXXXX [" R "]".
           MOVE FUNCTION DATEVAL(D8, "YYYYXXXX") TO R.
           DISPLAY "DATEVAL FULL   [" R "]".
           MOVE FUNCTION DATEVAL(DS, "XXXXYY") TO R.
           DISPLAY "DATEVAL SHORT  [" R "]".
           MOVE FUNCTION DATEVAL("991231", "YYXXXX") TO R.
           DISPLAY "DATEVAL LIT    [" R "]".
           MOVE FUNCTION DATEVAL("9912", "YYYYXX") TO R.
           DISPLAY "DATEVAL LIT4   [" R "]".
           COMPUTE N = FUNCTION DATEVAL(N4, "YYYYXX").
           DISPLAY "DATEVAL NUM    " N.
           COMPUTE N = FUNCTION DATEVAL(N5, "YYYYXX").
           DISPLAY "DATEVAL NUM 05 " N.
           STOP RUN.
