      * Called from C: adds 1 to its first argument, fills its second and
      * gives 42 as RETURN-CODE.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBC.
       DATA DIVISION.
       LINKAGE SECTION.
       01 N PIC S9(9) COMP-5.
       01 T PIC X(10).
       PROCEDURE DIVISION USING N T.
           ADD 1 TO N
           MOVE 'FROM COBOL' TO T
           DISPLAY 'IN SUBC'
           MOVE 42 TO RETURN-CODE
           GOBACK.
