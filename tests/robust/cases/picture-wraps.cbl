       IDENTIFICATION DIVISION.
       PROGRAM-ID. PICWRAP.
      * A picture whose runs add up past 2147483647 positions describes
      * no item; the sum used to wrap around below the digit limit.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(1000).
       01 CUST.
          02 AMT PIC S9(2147483647)V99 VALUE .5.
       PROCEDURE DIVISION.
           XML GENERATE DOC FROM CUST
           STOP RUN.
