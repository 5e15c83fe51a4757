      * The formatted-date functions of the ISO 8601 forms: day 1 is
      * 1 January 1601 (a Monday), times are seconds past midnight and
      * offsets minutes east of UTC. An argument out of range gives the
      * format's length of spaces (0 for the numbers). Run with TZ set
      * to 5 hours 30 minutes east of UTC.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTDATE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 FMT-DT       PIC X(20) VALUE "YYYY-MM-DDThh:mm:ss".
       01 FMT-WEEK     PIC X(10) VALUE "YYYY-Www-D".
       01 STAMP        PIC X(30).
       01 SECS         PIC 9(5)V99 VALUE 3723.45.
       01 OFFSET       PIC S9(4) VALUE -90.
       01 DAYS         PIC 9(7).
       01 N            PIC 9(4).
       01 T            PIC 9(5)V9(4).
       01 C            PIC 9(7)V9(7).
       PROCEDURE DIVISION.
           DISPLAY "DATE 1      " FUNCTION FORMATTED-DATE("YYYYMMDD" 1).
           DISPLAY "DATE EXT    "
               FUNCTION FORMATTED-DATE("YYYY-MM-DD" 146097).
           DISPLAY "DATE ORD    "
               FUNCTION FORMATTED-DATE("YYYYDDD" 146097).
           DISPLAY "DATE ORD X  "
               FUNCTION FORMATTED-DATE("YYYY-DDD" 366).
           DISPLAY "WEEK 1      " FUNCTION FORMATTED-DATE(FMT-WEEK 1).
           DISPLAY "WEEK YEAR   "
               FUNCTION FORMATTED-DATE("YYYYWwwD" 150000).
           DISPLAY "WEEK 53     "
               FUNCTION FORMATTED-DATE("YYYY-Www-D"
               FUNCTION INTEGER-OF-DATE(20050102)).
           DISPLAY "DATE LAST   "
               FUNCTION FORMATTED-DATE("YYYYMMDD" 3067671).
           DISPLAY "DATE PAST   ["
               FUNCTION FORMATTED-DATE("YYYYMMDD" 3067672) "]".
           DISPLAY "DATE ZERO   ["
               FUNCTION FORMATTED-DATE("YYYY-DDD" 0) "]".
           DISPLAY "TIME        "
               FUNCTION FORMATTED-TIME("hh:mm:ss.ss" SECS).
           DISPLAY "TIME BASIC  " FUNCTION FORMATTED-TIME("hhmmss" 0).
           DISPLAY "TIME 9 DEC  "
               FUNCTION FORMATTED-TIME("hhmmss,sssssssss" 1.5).
           DISPLAY "TIME UTC    "
               FUNCTION FORMATTED-TIME("hhmmssZ" 3600 60).
           DISPLAY "TIME UTC -  "
               FUNCTION FORMATTED-TIME("hh:mm:ssZ" 60 120).
           DISPLAY "TIME OFFSET "
               FUNCTION FORMATTED-TIME("hh:mm:ss+hh:mm" 3600 OFFSET).
           DISPLAY "TIME SYSTEM "
               FUNCTION FORMATTED-TIME("hhmmss+hhmm" 0).
           DISPLAY "TIME BAD    ["
               FUNCTION FORMATTED-TIME("hhmmss" 86401) "]".
           DISPLAY "TIME BAD OF ["
               FUNCTION FORMATTED-TIME("hhmmss+hhmm" 0 1440) "]".
           DISPLAY "DATETIME    "
               FUNCTION FORMATTED-DATETIME(FMT-DT 146097 45296).
           DISPLAY "DT OFFSET   "
               FUNCTION FORMATTED-DATETIME("YYYYDDDThhmmss+hhmm"
               366 0 -300).
           DISPLAY "DT UTC DAY  "
               FUNCTION FORMATTED-DATETIME("YYYYMMDDThhmmssZ"
               366 60 120).
           DISPLAY "DT UTC 0    ["
               FUNCTION FORMATTED-DATETIME("YYYYMMDDThhmmssZ"
               1 60 120) "]".
           MOVE FUNCTION FORMATTED-CURRENT-DATE(FMT-DT) TO STAMP.
           MOVE FUNCTION TEST-FORMATTED-DATETIME(FMT-DT STAMP) TO N.
           DISPLAY "CURRENT OK  " N.
           MOVE FUNCTION LENGTH(FUNCTION FORMATTED-CURRENT-DATE(
               "YYYYMMDDThhmmss.ss+hhmm")) TO N.
           DISPLAY "CURRENT LEN " N.
           MOVE FUNCTION FORMATTED-CURRENT-DATE("YYYYDDDThhmmss+hhmm")
               TO STAMP.
           DISPLAY "CURRENT TZ  " STAMP(15:5).
           IF FUNCTION SECONDS-PAST-MIDNIGHT < 86401
               DISPLAY "SECONDS OK"
           END-IF.
           MOVE FUNCTION INTEGER-OF-FORMATTED-DATE("YYYY-MM-DD"
               "1601-01-02") TO DAYS.
           DISPLAY "INT CAL     " DAYS.
           MOVE FUNCTION INTEGER-OF-FORMATTED-DATE("YYYYWwwD"
               "2004W537") TO DAYS.
           DISPLAY "INT WEEK    " DAYS.
           MOVE FUNCTION INTEGER-OF-FORMATTED-DATE("YYYY-DDD"
               "2000-366") TO DAYS.
           DISPLAY "INT ORD     " DAYS.
           MOVE FUNCTION INTEGER-OF-FORMATTED-DATE(FMT-DT
               "2000-12-31T10:00:00") TO DAYS.
           DISPLAY "INT DT      " DAYS.
           MOVE FUNCTION INTEGER-OF-FORMATTED-DATE("YYYYMMDD"
               "20231301") TO DAYS.
           DISPLAY "INT BAD     " DAYS.
           MOVE FUNCTION SECONDS-FROM-FORMATTED-TIME("hhmmss.ss"
               "010203.45") TO T.
           DISPLAY "SECS        " T.
           MOVE FUNCTION SECONDS-FROM-FORMATTED-TIME(
               "YYYYMMDDThhmmss" "20200101T000130") TO T.
           DISPLAY "SECS DT     " T.
           MOVE FUNCTION SECONDS-FROM-FORMATTED-TIME("hhmmss" "xx")
               TO T.
           DISPLAY "SECS BAD    " T.
           MOVE FUNCTION COMBINED-DATETIME(1 43200.5) TO C.
           DISPLAY "COMBINED    " C.
           MOVE FUNCTION COMBINED-DATETIME(3067671 86399) TO C.
           DISPLAY "COMBINED HI " C.
           MOVE FUNCTION COMBINED-DATETIME(0 5) TO C.
           DISPLAY "COMBINED 0  " C.
           MOVE FUNCTION TEST-DATE-YYYYMMDD(20240229) TO N.
           DISPLAY "TEST DATE   " N.
           MOVE FUNCTION TEST-DATE-YYYYMMDD(20230229) TO N.
           DISPLAY "TEST DAY    " N.
           MOVE FUNCTION TEST-DATE-YYYYMMDD(20231301) TO N.
           DISPLAY "TEST MONTH  " N.
           MOVE FUNCTION TEST-DATE-YYYYMMDD(16001231) TO N.
           DISPLAY "TEST YEAR   " N.
           MOVE FUNCTION TEST-DAY-YYYYDDD(2024366) TO N.
           DISPLAY "TEST DDD    " N.
           MOVE FUNCTION TEST-DAY-YYYYDDD(2023366) TO N.
           DISPLAY "TEST DDD X  " N.
           MOVE FUNCTION TEST-DAY-YYYYDDD(10000001) TO N.
           DISPLAY "TEST DDD Y  " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("YYYY-MM-DD"
               "2024-02-29") TO N.
           DISPLAY "TFD VALID   " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("YYYY-MM-DD"
               "2023-02-29") TO N.
           DISPLAY "TFD DAY     " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("YYYY-MM-DD"
               "2023-13-01") TO N.
           DISPLAY "TFD MONTH   " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("YYYY-MM-DD"
               "2023/01/01") TO N.
           DISPLAY "TFD SEP     " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("hh:mm:ss"
               "24:00:00") TO N.
           DISPLAY "TFD HOUR    " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("YYYYMMDDThhmmss"
               "20230101T1200") TO N.
           DISPLAY "TFD SHORT   " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("hh:mm:ss+hh:mm"
               "12:00:00+25:00") TO N.
           DISPLAY "TFD OFFSET  " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("YYYYWwwD"
               "2004W547") TO N.
           DISPLAY "TFD WEEK    " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("hhmmss.sss"
               "120000.5x1") TO N.
           DISPLAY "TFD FRAC    " N.
           MOVE FUNCTION TEST-FORMATTED-DATETIME("hhmmss,ss"
               "120000.50") TO N.
           DISPLAY "TFD POINT   " N.
           STOP RUN.
