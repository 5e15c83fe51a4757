       IDENTIFICATION DIVISION.
       PROGRAM-ID. STRINGS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 S PIC X(20).
       01 A PIC X(5).
       01 B PIC X(5).
       01 D PIC X.
       01 C PIC 99.
       01 P PIC 99.
       01 T PIC 99.
       01 R PIC X(30).
       01 G.
           05 G1 PIC X.
       PROCEDURE DIVISION.
           INITIALIZE A B REPLACING NUMERIC DATA BY ZERO
               ALPHANUMERIC DATA BY SPACES.
           INITIALIZE G REPLACING NUMERIC-EDITED DATA BY 1
               ALPHANUMERIC-EDITED DATA BY "Z".
           INITIALIZE A.
           STRING A DELIMITED BY SIZE
                  B "X" DELIMITED BY ","
                  S
               INTO R WITH POINTER P
               ON OVERFLOW CONTINUE
               NOT ON OVERFLOW CONTINUE
           END-STRING.
           UNSTRING S DELIMITED BY ALL SPACE OR ","
               INTO A DELIMITER IN D COUNT IN C
                    B
               POINTER P TALLYING IN T
               ON OVERFLOW CONTINUE
           END-UNSTRING.
           UNSTRING S INTO A.
