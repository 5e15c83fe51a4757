       IDENTIFICATION DIVISION.
       PROGRAM-ID. TDRV.
      * Called from C inside the C caller's run unit: calls KEEPO, which
      * the search path finds in a shared object.
       PROCEDURE DIVISION.
           CALL 'KEEPO'
           GOBACK.
