      * The IDEAL date and time functions on fixed dates, and on today's
      * date where a literal 0 or a missing argument stands for it.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDLDATE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D8   PIC 9(8) VALUE 20240315.
       01 N    PIC 9(8).
       01 T    PIC 9(8).
       01 R    PIC X(16).
       01 HMS  PIC X(6) VALUE "143005".
       PROCEDURE DIVISION.
           COMPUTE N = FUNCTION IDEAL-YEAR(0, D8).
           DISPLAY "YEAR           " N.
           COMPUTE N = FUNCTION IDEAL-MONTH(0, D8).
           DISPLAY "MONTH          " N.
           COMPUTE N = FUNCTION IDEAL-DAY(0, 20240315).
           DISPLAY "DAY            " N.
           COMPUTE N = FUNCTION IDEAL-WEEKDAY(0, D8).
           DISPLAY "WEEKDAY        " N.
           COMPUTE N = FUNCTION IDEAL-WEEKDAY(1, 45365).
           DISPLAY "WEEKDAY COUNT  " N.
           COMPUTE N = FUNCTION IDEAL-YEAR(1, 45365).
           DISPLAY "YEAR OF COUNT  " N.
           COMPUTE N = FUNCTION IDEAL-INTERNAL-DATE(2, 0, 0, 2024, 3,
               15).
           DISPLAY "INTERNAL YMD   " N.
           COMPUTE N = FUNCTION IDEAL-INTERNAL-DATE(0, 0, 0, D8).
           DISPLAY "INTERNAL DATE  " N.
           COMPUTE N = FUNCTION IDEAL-INTERNAL-DATE(1, 0, 0, 45365).
           DISPLAY "INTERNAL COUNT " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY-DATE(2, 0, 0, 2024, 2, 29).
           DISPLAY "VERIFY LEAP    " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY-DATE(2, 0, 0, 2023, 2, 29).
           DISPLAY "VERIFY NO LEAP " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY-DATE(0, 0, "MMDDYEAR",
               "02302024").
           DISPLAY "VERIFY TEMPL   " N.
           COMPUTE N = FUNCTION IDEAL-VERIFY-DATE(0, 0, 0, 0).
           DISPLAY "VERIFY ZERO    " N.
           MOVE FUNCTION IDEAL-DATE(2, "DD/MM/YEAR", 0, 0, 2024, 3, 5)
             TO R.
           DISPLAY "DATE YMD       [" R "]".
           MOVE FUNCTION IDEAL-DATE(2, 0, 0, 0, 2024, 0, 15) TO R.
           DISPLAY "DATE NO MONTH  [" R "]".
           MOVE FUNCTION IDEAL-DATE(0, 0, 0, "MMDDYEAR", "03152024")
             TO R.
           DISPLAY "DATE TEMPLATE  [" R "]".
           MOVE FUNCTION IDEAL-DATE(1, "YEAR-DDD", 0, 0, 45365) TO R.
           DISPLAY "DATE OF COUNT  [" R "]".
           MOVE FUNCTION IDEAL-TIME("HH:MM:SS", HMS) TO R.
           DISPLAY "TIME           [" R "]".
           MOVE FUNCTION IDEAL-TIME("PP:MM", HMS) TO R.
           DISPLAY "TIME PM        [" R "]".
           MOVE FUNCTION IDEAL-TIME("HH:MM:SS")(3:4) TO R.
           DISPLAY "TIME NOW (3:4) [" R(1:1) R(4:1) "]".
           COMPUTE N = FUNCTION IDEAL-TODAY.
           COMPUTE T = FUNCTION IDEAL-YEAR(0) * 10000
               + FUNCTION IDEAL-MONTH(0) * 100
               + FUNCTION IDEAL-DAY(0).
           IF N = T DISPLAY "TODAY BY PARTS".
           MOVE FUNCTION IDEAL-DATE(0, 0, 0, 0, 0) TO R.
           IF R(1:8) = N DISPLAY "DATE OF 0 IS TODAY".
           STOP RUN.
