      * A literal in lower case calls the program whose PROGRAM-ID is
      * that name, whether contained or compiled on its own.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. calllower.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ITEM           PIC X(5) VALUE "AAAAA".
       PROCEDURE DIVISION.
           CALL "inner" USING ITEM
           DISPLAY "AFTER INNER " ITEM
           CALL "lowsub" USING ITEM
               ON EXCEPTION DISPLAY "LOWSUB NOT FOUND"
           END-CALL
           DISPLAY "AFTER LOWSUB " ITEM
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. inner.
       DATA DIVISION.
       LINKAGE SECTION.
       01  L-ITEM         PIC X(5).
       PROCEDURE DIVISION USING L-ITEM.
           DISPLAY "INNER GOT " L-ITEM
           MOVE "BBBBB" TO L-ITEM
           GOBACK.
       END PROGRAM inner.
       END PROGRAM calllower.
