       IDENTIFICATION DIVISION.
       PROGRAM-ID. DATEFN.
      * The integer date functions and their inverses, the year-widening
      * functions with an explicit window, the shape of CURRENT-DATE and
      * one compile stamp for every WHEN-COMPILED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 I        PIC 9(9).
       01 YMD      PIC 9(8) VALUE 20240229.
       01 S        PIC X(21).
       01 S2       PIC X(21).
       01 WCR      PIC X(16).
       01 STAMP.
          05 STAMP-DIGITS PIC X(16).
          05 STAMP-SIGN   PIC X.
          05 STAMP-ZONE   PIC X(4).
       PROCEDURE DIVISION.
           COMPUTE I = FUNCTION INTEGER-OF-DATE(16010101)
           DISPLAY "INTEGER-OF-DATE FIRST " I
           COMPUTE I = FUNCTION INTEGER-OF-DATE(20000101)
           DISPLAY "INTEGER-OF-DATE " I
           COMPUTE I = FUNCTION DATE-OF-INTEGER(
                       FUNCTION INTEGER-OF-DATE(YMD) + 1)
           DISPLAY "DAY AFTER LEAP DAY " I
           COMPUTE I = FUNCTION DAY-OF-INTEGER(145732)
           DISPLAY "DAY-OF-INTEGER " I
           COMPUTE I = FUNCTION INTEGER-OF-DAY(2000060)
           DISPLAY "INTEGER-OF-DAY " I
           COMPUTE I = FUNCTION YEAR-TO-YYYY(50 60)
           DISPLAY "YEAR-TO-YYYY " I
           COMPUTE I = FUNCTION YEAR-TO-YYYY(5 60)
           DISPLAY "YEAR-TO-YYYY NEXT CENTURY " I
           COMPUTE I = FUNCTION DATE-TO-YYYYMMDD(991231 50)
           DISPLAY "DATE-TO-YYYYMMDD " I
           COMPUTE I = FUNCTION DAY-TO-YYYYDDD(10001 50)
           DISPLAY "DAY-TO-YYYYDDD " I
           MOVE FUNCTION CURRENT-DATE TO STAMP
           IF STAMP-DIGITS IS NUMERIC
              AND (STAMP-SIGN = "+" OR "-") AND STAMP-ZONE IS NUMERIC
               DISPLAY "CURRENT-DATE SHAPE OK"
           ELSE
               DISPLAY "CURRENT-DATE SHAPE WRONG [" STAMP "]"
           END-IF
           MOVE FUNCTION WHEN-COMPILED TO S
           MOVE S TO STAMP
           IF STAMP-DIGITS IS NUMERIC
              AND (STAMP-SIGN = "+" OR "-") AND STAMP-ZONE IS NUMERIC
               DISPLAY "WHEN-COMPILED SHAPE OK"
           ELSE
               DISPLAY "WHEN-COMPILED SHAPE WRONG [" S "]"
           END-IF
           MOVE FUNCTION WHEN-COMPILED TO S2
           IF S = S2
               DISPLAY "WHEN-COMPILED STABLE"
           END-IF
           MOVE WHEN-COMPILED TO WCR
           IF S(3:2) = WCR(1:2) AND S(5:2) = WCR(4:2)
              AND S(11:2) = WCR(12:2)
               DISPLAY "WHEN-COMPILED REGISTER AGREES"
           ELSE
               DISPLAY "WHEN-COMPILED REGISTER [" WCR "] [" S "]"
           END-IF
           STOP RUN.
