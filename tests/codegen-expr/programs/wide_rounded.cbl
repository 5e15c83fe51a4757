       IDENTIFICATION DIVISION.
       PROGRAM-ID. WIDEROUND.
      * ROUNDED and size errors of wide results around 64 bits, and
      * zoned items of eight digits and more read and written.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A   PIC S9(9)V99   COMP-3 VALUE -9876543.21.
       01  B   PIC S9(9)V999  COMP-3 VALUE 1234567.895.
       01  C   PIC S9(17)V9   COMP-3 VALUE 12345678901234567.8.
       01  R   PIC S9(11)V99  COMP-3.
       01  W   PIC S9(17)V9   COMP-3.
       01  RX  PIC -9(17).99.
       01  ZA  PIC S9(10)  VALUE -1234567890.
       01  ZB  PIC S9(9)   SIGN LEADING VALUE -123456789.
       01  ZC  PIC S9(12)  SIGN LEADING SEPARATE VALUE -987654321012.
       01  ZD  PIC 9(16)   VALUE 1234567890123456.
       01  ZE  PIC S9(8)V9 VALUE 9999999.9.
       01  ZR  PIC S9(17).
       01  ZRX PIC -9(17).9.
       PROCEDURE DIVISION.
           COMPUTE R ROUNDED = A * B
              ON SIZE ERROR DISPLAY "SE1" END-COMPUTE
           MOVE R TO RX DISPLAY RX
           COMPUTE R ROUNDED = A + B * 1.0005
              ON SIZE ERROR DISPLAY "SE2" END-COMPUTE
           MOVE R TO RX DISPLAY RX
           COMPUTE R ROUNDED = 0 - A * 1.0005 + B
           MOVE R TO RX DISPLAY RX
           COMPUTE W ROUNDED = C * 1.05 + A
              ON SIZE ERROR DISPLAY "SE3" END-COMPUTE
           MOVE W TO RX DISPLAY RX
           COMPUTE W ROUNDED = C * 0.15 - A * B
              ON SIZE ERROR DISPLAY "SE4" END-COMPUTE
           MOVE W TO RX DISPLAY RX
           COMPUTE R = A * B / 1000
           MOVE R TO RX DISPLAY RX
           COMPUTE R ROUNDED = A * 0.0001 - B * 0.00001
           MOVE R TO RX DISPLAY RX
           COMPUTE ZR = ZA + 1
           MOVE ZR TO ZRX DISPLAY ZRX
           COMPUTE ZR = ZB + 1
           MOVE ZR TO ZRX DISPLAY ZRX
           COMPUTE ZR = ZC + 1
           MOVE ZR TO ZRX DISPLAY ZRX
           COMPUTE ZR = ZD + 1
           MOVE ZR TO ZRX DISPLAY ZRX
           COMPUTE ZRX = ZE + 0.1
           DISPLAY ZRX
           STOP RUN.
