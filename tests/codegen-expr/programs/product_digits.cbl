       IDENTIFICATION DIVISION.
       PROGRAM-ID. PRODDIG.
      * Products of zoned, odd packed and literal operands whose digits
      * add up to 17 or 18: stored whole, truncated, ROUNDED and checked
      * for size, alone and in sums.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  Z9A        PIC S9(9)          VALUE 999999999.
       01  Z9B        PIC S9(9)          VALUE -999999999.
       01  Z8A        PIC 9(8)           VALUE 99999999.
       01  P11        PIC S9(9)V99 COMP-3 VALUE 9999999.99.
       01  P7         PIC S9(7)    COMP-3 VALUE -9999999.
       01  P8E        PIC S9(5)V999 COMP-3 VALUE 99999.999.
       01  P13        PIC S9(11)V99 COMP-3 VALUE 99999999999.99.
       01  Z5V        PIC S9(3)V99       VALUE -999.99.
       01  R18        PIC S9(18).
       01  R17        PIC S9(17).
       01  R16V2      PIC S9(16)V99.
       01  R15V1      PIC S9(15)V9.
       01  P-R        PIC S9(11)V99 COMP-3.
       01  RU18       PIC 9(18).
       PROCEDURE DIVISION.
           COMPUTE R18 = Z9A * Z9B
           DISPLAY "1 " R18
           COMPUTE R18 = Z9A * Z9A + Z8A
           DISPLAY "2 " R18
           COMPUTE R17 = Z9A * Z9B
               ON SIZE ERROR DISPLAY "3 SIZE"
               NOT ON SIZE ERROR DISPLAY "3 " R17
           END-COMPUTE
           COMPUTE R17 = Z9A * Z9B
           DISPLAY "4 " R17
           COMPUTE R15V1 ROUNDED = P11 * P7
           DISPLAY "5 " R15V1
           COMPUTE R16V2 = P11 * P7
           DISPLAY "6 " R16V2
           COMPUTE R15V1 ROUNDED = P11 * Z5V * 100
           DISPLAY "7 " R15V1
           COMPUTE R18 = 123456789 * Z9A
           DISPLAY "8 " R18
           COMPUTE R18 = (Z8A + Z8A) * Z9B
           DISPLAY "9 " R18
           COMPUTE RU18 = Z9B * Z9A
           DISPLAY "10 " RU18
           COMPUTE P-R ROUNDED = P13 + P11 * Z5V
               ON SIZE ERROR DISPLAY "11 SIZE"
               NOT ON SIZE ERROR DISPLAY "11 " P-R
           END-COMPUTE
           MOVE 1.5 TO P-R
           COMPUTE P-R ROUNDED = P-R + P11 * Z5V
           DISPLAY "12 " P-R
           COMPUTE R18 = P11 * P8E
           DISPLAY "13 " R18
           COMPUTE R16V2 ROUNDED = P11 * P8E
           DISPLAY "14 " R16V2
           MULTIPLY Z9A BY Z9B GIVING R18
           DISPLAY "15 " R18
           MULTIPLY Z9A BY Z9B GIVING R17
               ON SIZE ERROR DISPLAY "16 SIZE"
           END-MULTIPLY
           IF Z9A * Z9B < -999999997000000000
               DISPLAY "17 LT"
           ELSE
               DISPLAY "17 GE"
           END-IF
           STOP RUN.
