      * Each relation keeps its own places in a quotient: the most
      * places of its operands other than divisors, or the dividend's
      * less the divisor's when more (a product has the places of both
      * factors), truncated toward zero. Every WHEN object of an
      * EVALUATE and every relation of an abbreviated condition is a
      * relation of its own; THRU bounds are two.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CQFORMS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A  PIC 9(3)V9 COMP VALUE 10.3.
       01 B  PIC 9V9 VALUE 2.5.
       01 C  PIC 9V9 COMP-3 VALUE 0.3.
       01 D  PIC 9(5) COMP-3 VALUE 41000.
       01 E  PIC 9(3) VALUE 100.
       01 S  PIC S9(5) COMP-5 VALUE -41000.
       01 K  PIC 9(3) COMP.
       PROCEDURE DIVISION.
      * 25.75 / 0.3 = 85.833...: one place, the product's two less one.
           IF A * B / C = 85.8 DISPLAY "PROD T" ELSE DISPLAY "PROD F".
           IF S / 3 = -13666.6 DISPLAY "NEG T" ELSE DISPLAY "NEG F".
           IF 13666.66 = D / 3 DISPLAY "RIGHT T"
               ELSE DISPLAY "RIGHT F".
      * 41000 / 7 = 5857.142857...
           IF D / 7 > 5857.1 OR = 5857.14 DISPLAY "ABBR T"
               ELSE DISPLAY "ABBR F".
           IF D / 7 = 5857.1 AND D / 7 = 5857.14 DISPLAY "AND T"
               ELSE DISPLAY "AND F".
           EVALUATE D / 7
               WHEN 5857.15 DISPLAY "EVAL 2"
               WHEN 5857.1 DISPLAY "EVAL 1"
               WHEN OTHER DISPLAY "EVAL OTHER"
           END-EVALUATE
           EVALUATE D / 7
               WHEN 5857 THRU 5857.1 DISPLAY "THRU T"
               WHEN OTHER DISPLAY "THRU F"
           END-EVALUATE
           EVALUATE TRUE
               WHEN D / 7 = 5857 DISPLAY "TRUE 0"
               WHEN OTHER DISPLAY "TRUE OTHER"
           END-EVALUATE
      * 100 / 0.7 = 142.857...: no places, the divisor's do not count.
           MOVE 140 TO K
           PERFORM UNTIL E / 0.7 = K OR K > 150
               ADD 1 TO K
           END-PERFORM
           DISPLAY "UNTIL " K
           STOP RUN.
