       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDMSWHERE.
      * COPY IDMS and INCLUDE IDMS entries in every section of
      * entries, in each written form, and the COPY IDMS statements
      * of the procedures: qmesql writes each back as it stands.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO 'F1.DAT'.
       DATA DIVISION.
       FILE SECTION.
       FD F1.
       COPY IDMS RECORD EMP-REC.
       WORKING-STORAGE SECTION.
       01 W1 PIC X.
       COPY IDMS SUBSCHEMA-CONTROL.
       05 COPY IDMS DEPT VERSION 2.
       COPY IDMS EMPLOYEE
      * a comment line inside the entry
               VERSION 100
               REDEFINES DEPT.
       COPY IDMS SUBSCHEMA-LR-CTRL SIZE IS 200.
       INCLUDE IDMS MYREC.
       COPY IDMSMEM.
       LOCAL-STORAGE SECTION.
       COPY IDMS LR EMP-LR.
       LINKAGE SECTION.
       COPY IDMS MAP-CONTROL MAP1.
       01 L1 PIC X.
       PROCEDURE DIVISION.
           BIND TASK.
           COPY IDMS SUBSCHEMA-BINDS.
           COPY IDMS SUBSCHEMA-RECORD-BINDS.
           COPY IDMS MAP-BINDS.
           COPY IDMS IDMS-STATUS.
           STOP RUN.
