       IDENTIFICATION DIVISION.
       PROGRAM-ID. B06.
      * PERFORM-heavy: out-of-line PERFORMs of one paragraph and of a
      * THRU range, nested in loops, with little work in each.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I          PIC S9(9) COMP-5 VALUE 0.
       01  J          PIC S9(9) COMP-5 VALUE 0.
       01  N          PIC S9(9) COMP-5 VALUE 0.
       01  T          PIC S9(9) COMP-5 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM STEP-A 3000000 TIMES
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 1000
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 1000
                   PERFORM STEP-B THRU STEP-C
               END-PERFORM
           END-PERFORM
           PERFORM OUTER-STEP 1000000 TIMES
           DISPLAY N " " T
           STOP RUN.
       STEP-A.
           ADD 1 TO N.
       STEP-B.
           ADD 1 TO T.
       STEP-C.
           SUBTRACT 1 FROM N.
       OUTER-STEP.
           PERFORM STEP-A
           PERFORM STEP-B.
