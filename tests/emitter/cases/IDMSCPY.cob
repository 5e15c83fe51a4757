       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDMSCPY.
      * qmesql writes this program back with both COPY IDMS entries of
      * WORKING-STORAGE and the one of the procedures as they stand.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY IDMS SUBSCHEMA-CONTROL.
       COPY IDMS EMPLOYEE VERSION 100.
       01 R PIC X(10).
      * <<TEST STRING INPUT>>
       PROCEDURE DIVISION.
           BIND TASK.
           COPY IDMS SUBSCHEMA-BINDS.
           STOP RUN.
