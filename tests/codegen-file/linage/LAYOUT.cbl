       IDENTIFICATION DIVISION.
       PROGRAM-ID. LAYOUT.
      * Writes one record R01, R02, ... for each write of its input, a
      * kind and six digits a line: N a WRITE without ADVANCING, An
      * AFTER ADVANCING n LINES, Bn BEFORE ADVANCING n LINES, P AFTER
      * ADVANCING PAGE, Q BEFORE ADVANCING PAGE; Ln, Tn, Fn and Mn move
      * n to the items NL, NT, NF and NB, which a LINAGE clause may name
      * for its body, top, footing and bottom; a line "." ends. Each
      * WRITE shows its record, LINAGE-COUNTER before and after it, and
      * E when END-OF-PAGE was taken. The LINAGE clause stands in for
      * @LINAGE@, the items' first values for @NL@, @NT@, @NF@, @NB@.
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
           05 OP-N    PIC 9(6).
       01  N          PIC 99 VALUE 0.
       01  LC-BEFORE  PIC 9(6).
       01  LC-AFTER   PIC 9(6).
       01  PAGE-END   PIC X.
       01  NL         PIC 9(6) VALUE @NL@.
       01  NT         PIC 9(6) VALUE @NT@.
       01  NF         PIC 9(6) VALUE @NF@.
       01  NB         PIC 9(6) VALUE @NB@.
       PROCEDURE DIVISION.
           OPEN OUTPUT PRTF.
           ACCEPT OP.
           PERFORM UNTIL OP-KIND = "."
               EVALUATE OP-KIND
               WHEN "L" MOVE OP-N TO NL
               WHEN "T" MOVE OP-N TO NT
               WHEN "F" MOVE OP-N TO NF
               WHEN "M" MOVE OP-N TO NB
               WHEN OTHER PERFORM WRITE-ONE
               END-EVALUATE
               ACCEPT OP
           END-PERFORM.
           CLOSE PRTF.
           STOP RUN.
       WRITE-ONE.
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
           DISPLAY "R" N " " LC-BEFORE " " LC-AFTER " " PAGE-END.
