       IDENTIFICATION DIVISION.
       PROGRAM-ID. QUOTPLC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 R PIC 9(3).
       01 S PIC -ZZ9.99.
       01 A PIC 99 VALUE 14.
       01 B PIC 9 VALUE 3.
       01 D COMP-2.
       01 Q PIC ZZ9.9.
       PROCEDURE DIVISION.
      * A quotient inside further arithmetic keeps more places than
      * the receiver; one stored directly is cut at the receiver's.
           COMPUTE R = ((399 / 100) - (211 / 100)) * 100.
           DISPLAY R.
           COMPUTE S = (A / B) * B.
           DISPLAY S.
           COMPUTE S = 0 - A / B * B.
           DISPLAY S.
           COMPUTE R = 1 + A / B * 100.
           DISPLAY R.
           COMPUTE Q = A / B.
           DISPLAY Q.
           COMPUTE Q ROUNDED = A / B.
           DISPLAY Q.
      * A floating-point receiver gets a floating-point quotient.
           COMPUTE D = A / B.
           IF D > 4.6 AND D < 4.7
              DISPLAY "FLOATING QUOTIENT"
           ELSE
              DISPLAY "TRUNCATED QUOTIENT".
           COMPUTE D = A / B * 3.
           IF D > 13.99 AND D < 14.01
              DISPLAY "FLOATING PRODUCT"
           ELSE
              DISPLAY "TRUNCATED PRODUCT".
           STOP RUN.
