      * A figurative constant moved to a reference modification whose
      * length is known at run time only and is longer than the item.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMODFILL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REC.
           05  R          PIC X(100) VALUE ALL "A".
           05  T          PIC X(40000) VALUE ALL "B".
       01  S              PIC 9(5) VALUE 1.
       01  L              PIC 9(5) VALUE 33000.
       01  M              PIC 9(5) VALUE 3.
       PROCEDURE DIVISION.
           MOVE ZEROS TO R(S:L)
           DISPLAY "ZEROS  " R(1:5)
           MOVE SPACES TO R(S:L)
           DISPLAY "SPACES [" R(1:5) "]"
           MOVE ALL "XY" TO R(S:M)
           DISPLAY "ALL    " R(1:5)
           DISPLAY "DONE"
           STOP RUN.
