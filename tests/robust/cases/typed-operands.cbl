      * Operands whose category gives no value for the statement are
      * refused where they stand: an alphabetic or alphanumeric-edited
      * item computed, a value that fills no numeric item in INITIALIZE,
      * and a national-edited item, whose editing is not supported.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TYPEDOPS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 XB PIC A(4) VALUE "ABCD".
       01 XE PIC XX/XX VALUE "1234".
       01 N PIC S9(5)V99.
       01 DB PIC G(2) USAGE DISPLAY-1.
       01 C1 COMP-1.
       01 NT PIC N(4) VALUE N"AB".
       01 NX PIC NN/NN USAGE NATIONAL.
       PROCEDURE DIVISION.
           COMPUTE N = XB
           COMPUTE N = XE
           INITIALIZE N REPLACING NUMERIC BY XB
           INITIALIZE N REPLACING NUMERIC BY DB
           STOP RUN.
