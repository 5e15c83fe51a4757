       IDENTIFICATION DIVISION.
       PROGRAM-ID. LAYOUT.
      * Writes one record R01, R02, ... for each line of its input: N a
      * WRITE without ADVANCING, An AFTER ADVANCING n LINES, Bn BEFORE
      * ADVANCING n LINES, P AFTER ADVANCING PAGE, Q BEFORE
      * ADVANCING PAGE; a line "." ends. Each WRITE shows its record,
      * LINAGE-COUNTER before and after it, and E when END-OF-PAGE was
      * taken. The LINAGE clause stands in for @LINAGE@.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PRTF ASSIGN TO "LAYOUT.TXT"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  PRTF
           @LINAGE@.
       01  PR PIC X(8).
       WORKING-STORAGE SECTION.
       01  OP.
           05 OP-KIND PIC X.
           05 OP-N    PIC 9.
       01  N          PIC 99 VALUE 0.
       01  LC-BEFORE  PIC 99.
       01  LC-AFTER   PIC 99.
       01  PAGE-END   PIC X.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRTF.
           ACCEPT OP.
           PERFORM UNTIL OP-KIND = "."
               ADD 1 TO N
               MOVE SPACES TO PR
               STRING "R" N DELIMITED BY SIZE INTO PR
               MOVE LINAGE-COUNTER TO LC-BEFORE
               MOVE "-" TO PAGE-END
               EVALUATE OP-KIND
               WHEN "N"
                   WRITE PR AT END-OF-PAGE MOVE "E" TO PAGE-END
                   END-WRITE
               WHEN "A"
                   WRITE PR AFTER ADVANCING OP-N LINES
                       AT END-OF-PAGE MOVE "E" TO PAGE-END
                   END-WRITE
               WHEN "B"
                   WRITE PR BEFORE ADVANCING OP-N LINES
                       AT END-OF-PAGE MOVE "E" TO PAGE-END
                   END-WRITE
               WHEN "P"
                   WRITE PR AFTER ADVANCING PAGE
                       AT END-OF-PAGE MOVE "E" TO PAGE-END
                   END-WRITE
               WHEN "Q"
                   WRITE PR BEFORE ADVANCING PAGE
                       AT END-OF-PAGE MOVE "E" TO PAGE-END
                   END-WRITE
               END-EVALUATE
               MOVE LINAGE-COUNTER TO LC-AFTER
               DISPLAY "R" N " " LC-BEFORE " " LC-AFTER " " PAGE-END
               ACCEPT OP
           END-PERFORM.
           CLOSE PRTF.
           STOP RUN.
