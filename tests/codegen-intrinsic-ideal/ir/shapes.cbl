      * Call shapes: result buffers sized from their templates, DATEVAL
      * pattern lengths and codes, null operands for omitted arguments.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHAPES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DX   PIC X(8) VALUE "19990101".
       01 N    PIC 9(8).
       01 R    PIC X(16).
       PROCEDURE DIVISION.
           MOVE FUNCTION IDEAL-EDIT(N, "L'$'ZZ9") TO R.
           MOVE FUNCTION IDEAL-EDIT(N, "ZZ,ZZ9.99-") TO R.
           MOVE FUNCTION IDEAL-TIME("HH:MM:SS") TO R.
           MOVE FUNCTION IDEAL-TIME("PP:MM") TO R.
           MOVE FUNCTION DATEVAL(DX, "YYXXXX") TO R.
           MOVE FUNCTION DATEVAL(DX, "XXXXYYYY") TO R.
           MOVE FUNCTION DATEVAL(DX, "X") TO R.
           MOVE FUNCTION DATEVAL(DX, "YYYY") TO R.
           COMPUTE N = FUNCTION IDEAL-VERIFY-DATE(0, 0, 0, 0).
           MOVE FUNCTION IDEAL-DATE(0, 0, 0, 0, 0) TO R.
           COMPUTE N = FUNCTION RANDOM.
           STOP RUN.
