       IDENTIFICATION DIVISION.
       PROGRAM-ID. FEEDBACK.
      * The second FILE STATUS item gets the return code, function
      * code and feedback code of the mainframe convention.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F1 ASSIGN TO "feedback-absent.dat"
               FILE STATUS IS FS FB.
           SELECT F2 ASSIGN TO "feedback.dat"
               FILE STATUS IS FS FB.
       DATA DIVISION.
       FILE SECTION.
       FD  F1.
       01  F1-REC         PIC X(10).
       FD  F2.
       01  F2-REC         PIC X(10).
       WORKING-STORAGE SECTION.
       01  FS             PIC XX.
       01  FB.
           05 FB-RETURN   PIC S9(4) COMP.
           05 FB-FUNCTION PIC S9(4) COMP.
           05 FB-FEEDBACK PIC S9(4) COMP.
       PROCEDURE DIVISION.
           MOVE ALL "X" TO FB
           OPEN INPUT F1
           DISPLAY "OPEN ABSENT " FS " " FB-RETURN " " FB-FUNCTION
               " " FB-FEEDBACK
           MOVE ALL "X" TO FB
           OPEN OUTPUT F2
           DISPLAY "OPEN OUTPUT " FS " " FB-RETURN " " FB-FUNCTION
               " " FB-FEEDBACK
           READ F2
           DISPLAY "READ OUTPUT " FS " " FB-RETURN
           CLOSE F2
           OPEN INPUT F2
           READ F2
           DISPLAY "READ AT END " FS " " FB-RETURN
           CLOSE F2
           DISPLAY "CLOSE " FS " " FB-RETURN
           STOP RUN.
