       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDMSCMT.
      * Comment lines between COPY IDMS and what it copies, in
      * WORKING-STORAGE and in the procedures: qmesql writes each entry
      * back as it stands, its comment lines in their places.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY IDMS
      * the subschema's control block
           SUBSCHEMA-CONTROL.
       COPY IDMS
      * two comment lines, the second a page eject
      / and a blank line

           EMPLOYEE VERSION 100.
       COPY IDMS
      * a record
           RECORD DEPT.
       01 R PIC X(10).
      * <<TEST STRING INPUT>>
       PROCEDURE DIVISION.
           BIND TASK.
           COPY IDMS
      * the binds
               SUBSCHEMA-BINDS.
           COPY IDMS
      * the status check
               IDMS-STATUS.
           STOP RUN.
