       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXECIN.
      * An EXEC block without END-EXEC before the next block: the next
      * END-EXEC does not end both.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC S9(9) VALUE 1.
       PROCEDURE DIVISION.
           DISPLAY 'BEFORE'.
           EXEC CICS RETURN
           EXEC CICS RETURN END-EXEC.
           DISPLAY 'AFTER'.
           STOP RUN.
