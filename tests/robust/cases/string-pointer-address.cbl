      * STRING's pointer is an integer item that the statement updates,
      * and ADDRESS OF takes a whole item: a function, a decimal item,
      * a reference-modified item and a special register are refused
      * where they stand.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRPTR.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(4) VALUE "ABCD".
       01 NV PIC 9V9 VALUE 1.
       01 P USAGE POINTER.
       PROCEDURE DIVISION.
           STRING A DELIMITED BY SIZE INTO A WITH POINTER FUNCTION PI
           STRING A DELIMITED BY SIZE INTO A WITH POINTER NV
           SET P TO ADDRESS OF A (2:1)
           SET P TO ADDRESS OF RETURN-CODE
           STOP RUN.
