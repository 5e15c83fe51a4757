       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXECS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 B PIC X(8).
       01 WS-SQL-X PIC X(8).
       PROCEDURE DIVISION.
           EXEC SQL SELECT A INTO :B FROM T END-EXEC.
           EXEC SQL
               SELECT A INTO :B
               FROM T
           END-EXEC.
           Exec Sql SELECT A INTO :B FROM T End-Exec.
           exec sql select a into :WS-SQL-X from t end-exec.
           EXEC CICS RETURN END-EXEC.
           STOP RUN.
