       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECSTORE.
      * Binary values stored into packed and zoned items of every
      * length and sign form (truncated to the PICTURE), each shown
      * as its bytes: packed in hexadecimal, zoned as they stand.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  V          PIC S9(18) COMP-5.
       01  VALS.
           05  FILLER PIC S9(18) COMP-5 VALUE 0.
           05  FILLER PIC S9(18) COMP-5 VALUE -1.
           05  FILLER PIC S9(18) COMP-5 VALUE 7.
           05  FILLER PIC S9(18) COMP-5 VALUE 999999999999999999.
           05  FILLER PIC S9(18) COMP-5 VALUE -999999999999999999.
           05  FILLER PIC S9(18) COMP-5 VALUE 123456789012345678.
           05  FILLER PIC S9(18) COMP-5 VALUE -123456789012345678.
           05  FILLER PIC S9(18) COMP-5 VALUE 987654321098765432.
           05  FILLER PIC S9(18) COMP-5 VALUE 100000000000000000.
           05  FILLER PIC S9(18) COMP-5 VALUE -100000000000000001.
           05  FILLER PIC S9(18) COMP-5 VALUE 50505050505050505.
           05  FILLER PIC S9(18) COMP-5 VALUE -8070605040302011.
       01  VTAB REDEFINES VALS.
           05  VT     PIC S9(18) COMP-5 OCCURS 12.
       01  J          PIC 99 COMP-5.
       01  K          PIC 99 COMP-5.
       01  BV         PIC 999 COMP-5.
       01  HI         PIC 99 COMP-5.
       01  LO         PIC 99 COMP-5.
       01  RAW-LEN    PIC 99 COMP-5.
       01  RAW-BUF    PIC X(19).
       01  HEX-OUT    PIC X(38).
       01  HEXD       PIC X(16) VALUE "0123456789ABCDEF".
       01  PS1 PIC S9(1) COMP-3.
       01  PS1-R REDEFINES PS1 PIC X(1).
       01  PU1 PIC 9(1) COMP-3.
       01  PU1-R REDEFINES PU1 PIC X(1).
       01  ZT1 PIC S9(1).
       01  ZT1-R REDEFINES ZT1 PIC X(1).
       01  ZL1 PIC S9(1) SIGN LEADING.
       01  ZL1-R REDEFINES ZL1 PIC X(1).
       01  ZS1 PIC S9(1) SIGN TRAILING SEPARATE.
       01  ZS1-R REDEFINES ZS1 PIC X(2).
       01  ZP1 PIC S9(1) SIGN LEADING SEPARATE.
       01  ZP1-R REDEFINES ZP1 PIC X(2).
       01  ZU1 PIC 9(1).
       01  ZU1-R REDEFINES ZU1 PIC X(1).
       01  PS2 PIC S9(2) COMP-3.
       01  PS2-R REDEFINES PS2 PIC X(2).
       01  PU2 PIC 9(2) COMP-3.
       01  PU2-R REDEFINES PU2 PIC X(2).
       01  ZT2 PIC S9(2).
       01  ZT2-R REDEFINES ZT2 PIC X(2).
       01  ZL2 PIC S9(2) SIGN LEADING.
       01  ZL2-R REDEFINES ZL2 PIC X(2).
       01  ZS2 PIC S9(2) SIGN TRAILING SEPARATE.
       01  ZS2-R REDEFINES ZS2 PIC X(3).
       01  ZP2 PIC S9(2) SIGN LEADING SEPARATE.
       01  ZP2-R REDEFINES ZP2 PIC X(3).
       01  ZU2 PIC 9(2).
       01  ZU2-R REDEFINES ZU2 PIC X(2).
       01  PS3 PIC S9(3) COMP-3.
       01  PS3-R REDEFINES PS3 PIC X(2).
       01  PU3 PIC 9(3) COMP-3.
       01  PU3-R REDEFINES PU3 PIC X(2).
       01  ZT3 PIC S9(3).
       01  ZT3-R REDEFINES ZT3 PIC X(3).
       01  ZL3 PIC S9(3) SIGN LEADING.
       01  ZL3-R REDEFINES ZL3 PIC X(3).
       01  ZS3 PIC S9(3) SIGN TRAILING SEPARATE.
       01  ZS3-R REDEFINES ZS3 PIC X(4).
       01  ZP3 PIC S9(3) SIGN LEADING SEPARATE.
       01  ZP3-R REDEFINES ZP3 PIC X(4).
       01  ZU3 PIC 9(3).
       01  ZU3-R REDEFINES ZU3 PIC X(3).
       01  PS4 PIC S9(4) COMP-3.
       01  PS4-R REDEFINES PS4 PIC X(3).
       01  PU4 PIC 9(4) COMP-3.
       01  PU4-R REDEFINES PU4 PIC X(3).
       01  ZT4 PIC S9(4).
       01  ZT4-R REDEFINES ZT4 PIC X(4).
       01  ZL4 PIC S9(4) SIGN LEADING.
       01  ZL4-R REDEFINES ZL4 PIC X(4).
       01  ZS4 PIC S9(4) SIGN TRAILING SEPARATE.
       01  ZS4-R REDEFINES ZS4 PIC X(5).
       01  ZP4 PIC S9(4) SIGN LEADING SEPARATE.
       01  ZP4-R REDEFINES ZP4 PIC X(5).
       01  ZU4 PIC 9(4).
       01  ZU4-R REDEFINES ZU4 PIC X(4).
       01  PS5 PIC S9(5) COMP-3.
       01  PS5-R REDEFINES PS5 PIC X(3).
       01  PU5 PIC 9(5) COMP-3.
       01  PU5-R REDEFINES PU5 PIC X(3).
       01  ZT5 PIC S9(5).
       01  ZT5-R REDEFINES ZT5 PIC X(5).
       01  ZL5 PIC S9(5) SIGN LEADING.
       01  ZL5-R REDEFINES ZL5 PIC X(5).
       01  ZS5 PIC S9(5) SIGN TRAILING SEPARATE.
       01  ZS5-R REDEFINES ZS5 PIC X(6).
       01  ZP5 PIC S9(5) SIGN LEADING SEPARATE.
       01  ZP5-R REDEFINES ZP5 PIC X(6).
       01  ZU5 PIC 9(5).
       01  ZU5-R REDEFINES ZU5 PIC X(5).
       01  PS6 PIC S9(6) COMP-3.
       01  PS6-R REDEFINES PS6 PIC X(4).
       01  PU6 PIC 9(6) COMP-3.
       01  PU6-R REDEFINES PU6 PIC X(4).
       01  ZT6 PIC S9(6).
       01  ZT6-R REDEFINES ZT6 PIC X(6).
       01  ZL6 PIC S9(6) SIGN LEADING.
       01  ZL6-R REDEFINES ZL6 PIC X(6).
       01  ZS6 PIC S9(6) SIGN TRAILING SEPARATE.
       01  ZS6-R REDEFINES ZS6 PIC X(7).
       01  ZP6 PIC S9(6) SIGN LEADING SEPARATE.
       01  ZP6-R REDEFINES ZP6 PIC X(7).
       01  ZU6 PIC 9(6).
       01  ZU6-R REDEFINES ZU6 PIC X(6).
       01  PS7 PIC S9(7) COMP-3.
       01  PS7-R REDEFINES PS7 PIC X(4).
       01  PU7 PIC 9(7) COMP-3.
       01  PU7-R REDEFINES PU7 PIC X(4).
       01  ZT7 PIC S9(7).
       01  ZT7-R REDEFINES ZT7 PIC X(7).
       01  ZL7 PIC S9(7) SIGN LEADING.
       01  ZL7-R REDEFINES ZL7 PIC X(7).
       01  ZS7 PIC S9(7) SIGN TRAILING SEPARATE.
       01  ZS7-R REDEFINES ZS7 PIC X(8).
       01  ZP7 PIC S9(7) SIGN LEADING SEPARATE.
       01  ZP7-R REDEFINES ZP7 PIC X(8).
       01  ZU7 PIC 9(7).
       01  ZU7-R REDEFINES ZU7 PIC X(7).
       01  PS8 PIC S9(8) COMP-3.
       01  PS8-R REDEFINES PS8 PIC X(5).
       01  PU8 PIC 9(8) COMP-3.
       01  PU8-R REDEFINES PU8 PIC X(5).
       01  ZT8 PIC S9(8).
       01  ZT8-R REDEFINES ZT8 PIC X(8).
       01  ZL8 PIC S9(8) SIGN LEADING.
       01  ZL8-R REDEFINES ZL8 PIC X(8).
       01  ZS8 PIC S9(8) SIGN TRAILING SEPARATE.
       01  ZS8-R REDEFINES ZS8 PIC X(9).
       01  ZP8 PIC S9(8) SIGN LEADING SEPARATE.
       01  ZP8-R REDEFINES ZP8 PIC X(9).
       01  ZU8 PIC 9(8).
       01  ZU8-R REDEFINES ZU8 PIC X(8).
       01  PS9 PIC S9(9) COMP-3.
       01  PS9-R REDEFINES PS9 PIC X(5).
       01  PU9 PIC 9(9) COMP-3.
       01  PU9-R REDEFINES PU9 PIC X(5).
       01  ZT9 PIC S9(9).
       01  ZT9-R REDEFINES ZT9 PIC X(9).
       01  ZL9 PIC S9(9) SIGN LEADING.
       01  ZL9-R REDEFINES ZL9 PIC X(9).
       01  ZS9 PIC S9(9) SIGN TRAILING SEPARATE.
       01  ZS9-R REDEFINES ZS9 PIC X(10).
       01  ZP9 PIC S9(9) SIGN LEADING SEPARATE.
       01  ZP9-R REDEFINES ZP9 PIC X(10).
       01  ZU9 PIC 9(9).
       01  ZU9-R REDEFINES ZU9 PIC X(9).
       01  PS10 PIC S9(10) COMP-3.
       01  PS10-R REDEFINES PS10 PIC X(6).
       01  PU10 PIC 9(10) COMP-3.
       01  PU10-R REDEFINES PU10 PIC X(6).
       01  ZT10 PIC S9(10).
       01  ZT10-R REDEFINES ZT10 PIC X(10).
       01  ZL10 PIC S9(10) SIGN LEADING.
       01  ZL10-R REDEFINES ZL10 PIC X(10).
       01  ZS10 PIC S9(10) SIGN TRAILING SEPARATE.
       01  ZS10-R REDEFINES ZS10 PIC X(11).
       01  ZP10 PIC S9(10) SIGN LEADING SEPARATE.
       01  ZP10-R REDEFINES ZP10 PIC X(11).
       01  ZU10 PIC 9(10).
       01  ZU10-R REDEFINES ZU10 PIC X(10).
       01  PS11 PIC S9(11) COMP-3.
       01  PS11-R REDEFINES PS11 PIC X(6).
       01  PU11 PIC 9(11) COMP-3.
       01  PU11-R REDEFINES PU11 PIC X(6).
       01  ZT11 PIC S9(11).
       01  ZT11-R REDEFINES ZT11 PIC X(11).
       01  ZL11 PIC S9(11) SIGN LEADING.
       01  ZL11-R REDEFINES ZL11 PIC X(11).
       01  ZS11 PIC S9(11) SIGN TRAILING SEPARATE.
       01  ZS11-R REDEFINES ZS11 PIC X(12).
       01  ZP11 PIC S9(11) SIGN LEADING SEPARATE.
       01  ZP11-R REDEFINES ZP11 PIC X(12).
       01  ZU11 PIC 9(11).
       01  ZU11-R REDEFINES ZU11 PIC X(11).
       01  PS12 PIC S9(12) COMP-3.
       01  PS12-R REDEFINES PS12 PIC X(7).
       01  PU12 PIC 9(12) COMP-3.
       01  PU12-R REDEFINES PU12 PIC X(7).
       01  ZT12 PIC S9(12).
       01  ZT12-R REDEFINES ZT12 PIC X(12).
       01  ZL12 PIC S9(12) SIGN LEADING.
       01  ZL12-R REDEFINES ZL12 PIC X(12).
       01  ZS12 PIC S9(12) SIGN TRAILING SEPARATE.
       01  ZS12-R REDEFINES ZS12 PIC X(13).
       01  ZP12 PIC S9(12) SIGN LEADING SEPARATE.
       01  ZP12-R REDEFINES ZP12 PIC X(13).
       01  ZU12 PIC 9(12).
       01  ZU12-R REDEFINES ZU12 PIC X(12).
       01  PS13 PIC S9(13) COMP-3.
       01  PS13-R REDEFINES PS13 PIC X(7).
       01  PU13 PIC 9(13) COMP-3.
       01  PU13-R REDEFINES PU13 PIC X(7).
       01  ZT13 PIC S9(13).
       01  ZT13-R REDEFINES ZT13 PIC X(13).
       01  ZL13 PIC S9(13) SIGN LEADING.
       01  ZL13-R REDEFINES ZL13 PIC X(13).
       01  ZS13 PIC S9(13) SIGN TRAILING SEPARATE.
       01  ZS13-R REDEFINES ZS13 PIC X(14).
       01  ZP13 PIC S9(13) SIGN LEADING SEPARATE.
       01  ZP13-R REDEFINES ZP13 PIC X(14).
       01  ZU13 PIC 9(13).
       01  ZU13-R REDEFINES ZU13 PIC X(13).
       01  PS14 PIC S9(14) COMP-3.
       01  PS14-R REDEFINES PS14 PIC X(8).
       01  PU14 PIC 9(14) COMP-3.
       01  PU14-R REDEFINES PU14 PIC X(8).
       01  ZT14 PIC S9(14).
       01  ZT14-R REDEFINES ZT14 PIC X(14).
       01  ZL14 PIC S9(14) SIGN LEADING.
       01  ZL14-R REDEFINES ZL14 PIC X(14).
       01  ZS14 PIC S9(14) SIGN TRAILING SEPARATE.
       01  ZS14-R REDEFINES ZS14 PIC X(15).
       01  ZP14 PIC S9(14) SIGN LEADING SEPARATE.
       01  ZP14-R REDEFINES ZP14 PIC X(15).
       01  ZU14 PIC 9(14).
       01  ZU14-R REDEFINES ZU14 PIC X(14).
       01  PS15 PIC S9(15) COMP-3.
       01  PS15-R REDEFINES PS15 PIC X(8).
       01  PU15 PIC 9(15) COMP-3.
       01  PU15-R REDEFINES PU15 PIC X(8).
       01  ZT15 PIC S9(15).
       01  ZT15-R REDEFINES ZT15 PIC X(15).
       01  ZL15 PIC S9(15) SIGN LEADING.
       01  ZL15-R REDEFINES ZL15 PIC X(15).
       01  ZS15 PIC S9(15) SIGN TRAILING SEPARATE.
       01  ZS15-R REDEFINES ZS15 PIC X(16).
       01  ZP15 PIC S9(15) SIGN LEADING SEPARATE.
       01  ZP15-R REDEFINES ZP15 PIC X(16).
       01  ZU15 PIC 9(15).
       01  ZU15-R REDEFINES ZU15 PIC X(15).
       01  PS16 PIC S9(16) COMP-3.
       01  PS16-R REDEFINES PS16 PIC X(9).
       01  PU16 PIC 9(16) COMP-3.
       01  PU16-R REDEFINES PU16 PIC X(9).
       01  ZT16 PIC S9(16).
       01  ZT16-R REDEFINES ZT16 PIC X(16).
       01  ZL16 PIC S9(16) SIGN LEADING.
       01  ZL16-R REDEFINES ZL16 PIC X(16).
       01  ZS16 PIC S9(16) SIGN TRAILING SEPARATE.
       01  ZS16-R REDEFINES ZS16 PIC X(17).
       01  ZP16 PIC S9(16) SIGN LEADING SEPARATE.
       01  ZP16-R REDEFINES ZP16 PIC X(17).
       01  ZU16 PIC 9(16).
       01  ZU16-R REDEFINES ZU16 PIC X(16).
       01  PS17 PIC S9(17) COMP-3.
       01  PS17-R REDEFINES PS17 PIC X(9).
       01  PU17 PIC 9(17) COMP-3.
       01  PU17-R REDEFINES PU17 PIC X(9).
       01  ZT17 PIC S9(17).
       01  ZT17-R REDEFINES ZT17 PIC X(17).
       01  ZL17 PIC S9(17) SIGN LEADING.
       01  ZL17-R REDEFINES ZL17 PIC X(17).
       01  ZS17 PIC S9(17) SIGN TRAILING SEPARATE.
       01  ZS17-R REDEFINES ZS17 PIC X(18).
       01  ZP17 PIC S9(17) SIGN LEADING SEPARATE.
       01  ZP17-R REDEFINES ZP17 PIC X(18).
       01  ZU17 PIC 9(17).
       01  ZU17-R REDEFINES ZU17 PIC X(17).
       01  PS18 PIC S9(18) COMP-3.
       01  PS18-R REDEFINES PS18 PIC X(10).
       01  PU18 PIC 9(18) COMP-3.
       01  PU18-R REDEFINES PU18 PIC X(10).
       01  ZT18 PIC S9(18).
       01  ZT18-R REDEFINES ZT18 PIC X(18).
       01  ZL18 PIC S9(18) SIGN LEADING.
       01  ZL18-R REDEFINES ZL18 PIC X(18).
       01  ZS18 PIC S9(18) SIGN TRAILING SEPARATE.
       01  ZS18-R REDEFINES ZS18 PIC X(19).
       01  ZP18 PIC S9(18) SIGN LEADING SEPARATE.
       01  ZP18-R REDEFINES ZP18 PIC X(19).
       01  ZU18 PIC 9(18).
       01  ZU18-R REDEFINES ZU18 PIC X(18).
       PROCEDURE DIVISION.
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 12
               MOVE VT(J) TO V
               DISPLAY "VALUE " V
               PERFORM STORE-ALL
           END-PERFORM
           STOP RUN.
       STORE-ALL.
           COMPUTE PS1 = V
           MOVE PS1-R TO RAW-BUF
           MOVE 1 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS1 " HEX-OUT(1:2).
           COMPUTE PU1 = V
           MOVE PU1-R TO RAW-BUF
           MOVE 1 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU1 " HEX-OUT(1:2).
           COMPUTE ZT1 = V
           DISPLAY "ZT1 " ZT1-R.
           COMPUTE ZL1 = V
           DISPLAY "ZL1 " ZL1-R.
           COMPUTE ZS1 = V
           DISPLAY "ZS1 " ZS1-R.
           COMPUTE ZP1 = V
           DISPLAY "ZP1 " ZP1-R.
           COMPUTE ZU1 = V
           DISPLAY "ZU1 " ZU1-R.
           COMPUTE PS2 = V
           MOVE PS2-R TO RAW-BUF
           MOVE 2 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS2 " HEX-OUT(1:4).
           COMPUTE PU2 = V
           MOVE PU2-R TO RAW-BUF
           MOVE 2 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU2 " HEX-OUT(1:4).
           COMPUTE ZT2 = V
           DISPLAY "ZT2 " ZT2-R.
           COMPUTE ZL2 = V
           DISPLAY "ZL2 " ZL2-R.
           COMPUTE ZS2 = V
           DISPLAY "ZS2 " ZS2-R.
           COMPUTE ZP2 = V
           DISPLAY "ZP2 " ZP2-R.
           COMPUTE ZU2 = V
           DISPLAY "ZU2 " ZU2-R.
           COMPUTE PS3 = V
           MOVE PS3-R TO RAW-BUF
           MOVE 2 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS3 " HEX-OUT(1:4).
           COMPUTE PU3 = V
           MOVE PU3-R TO RAW-BUF
           MOVE 2 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU3 " HEX-OUT(1:4).
           COMPUTE ZT3 = V
           DISPLAY "ZT3 " ZT3-R.
           COMPUTE ZL3 = V
           DISPLAY "ZL3 " ZL3-R.
           COMPUTE ZS3 = V
           DISPLAY "ZS3 " ZS3-R.
           COMPUTE ZP3 = V
           DISPLAY "ZP3 " ZP3-R.
           COMPUTE ZU3 = V
           DISPLAY "ZU3 " ZU3-R.
           COMPUTE PS4 = V
           MOVE PS4-R TO RAW-BUF
           MOVE 3 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS4 " HEX-OUT(1:6).
           COMPUTE PU4 = V
           MOVE PU4-R TO RAW-BUF
           MOVE 3 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU4 " HEX-OUT(1:6).
           COMPUTE ZT4 = V
           DISPLAY "ZT4 " ZT4-R.
           COMPUTE ZL4 = V
           DISPLAY "ZL4 " ZL4-R.
           COMPUTE ZS4 = V
           DISPLAY "ZS4 " ZS4-R.
           COMPUTE ZP4 = V
           DISPLAY "ZP4 " ZP4-R.
           COMPUTE ZU4 = V
           DISPLAY "ZU4 " ZU4-R.
           COMPUTE PS5 = V
           MOVE PS5-R TO RAW-BUF
           MOVE 3 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS5 " HEX-OUT(1:6).
           COMPUTE PU5 = V
           MOVE PU5-R TO RAW-BUF
           MOVE 3 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU5 " HEX-OUT(1:6).
           COMPUTE ZT5 = V
           DISPLAY "ZT5 " ZT5-R.
           COMPUTE ZL5 = V
           DISPLAY "ZL5 " ZL5-R.
           COMPUTE ZS5 = V
           DISPLAY "ZS5 " ZS5-R.
           COMPUTE ZP5 = V
           DISPLAY "ZP5 " ZP5-R.
           COMPUTE ZU5 = V
           DISPLAY "ZU5 " ZU5-R.
           COMPUTE PS6 = V
           MOVE PS6-R TO RAW-BUF
           MOVE 4 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS6 " HEX-OUT(1:8).
           COMPUTE PU6 = V
           MOVE PU6-R TO RAW-BUF
           MOVE 4 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU6 " HEX-OUT(1:8).
           COMPUTE ZT6 = V
           DISPLAY "ZT6 " ZT6-R.
           COMPUTE ZL6 = V
           DISPLAY "ZL6 " ZL6-R.
           COMPUTE ZS6 = V
           DISPLAY "ZS6 " ZS6-R.
           COMPUTE ZP6 = V
           DISPLAY "ZP6 " ZP6-R.
           COMPUTE ZU6 = V
           DISPLAY "ZU6 " ZU6-R.
           COMPUTE PS7 = V
           MOVE PS7-R TO RAW-BUF
           MOVE 4 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS7 " HEX-OUT(1:8).
           COMPUTE PU7 = V
           MOVE PU7-R TO RAW-BUF
           MOVE 4 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU7 " HEX-OUT(1:8).
           COMPUTE ZT7 = V
           DISPLAY "ZT7 " ZT7-R.
           COMPUTE ZL7 = V
           DISPLAY "ZL7 " ZL7-R.
           COMPUTE ZS7 = V
           DISPLAY "ZS7 " ZS7-R.
           COMPUTE ZP7 = V
           DISPLAY "ZP7 " ZP7-R.
           COMPUTE ZU7 = V
           DISPLAY "ZU7 " ZU7-R.
           COMPUTE PS8 = V
           MOVE PS8-R TO RAW-BUF
           MOVE 5 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS8 " HEX-OUT(1:10).
           COMPUTE PU8 = V
           MOVE PU8-R TO RAW-BUF
           MOVE 5 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU8 " HEX-OUT(1:10).
           COMPUTE ZT8 = V
           DISPLAY "ZT8 " ZT8-R.
           COMPUTE ZL8 = V
           DISPLAY "ZL8 " ZL8-R.
           COMPUTE ZS8 = V
           DISPLAY "ZS8 " ZS8-R.
           COMPUTE ZP8 = V
           DISPLAY "ZP8 " ZP8-R.
           COMPUTE ZU8 = V
           DISPLAY "ZU8 " ZU8-R.
           COMPUTE PS9 = V
           MOVE PS9-R TO RAW-BUF
           MOVE 5 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS9 " HEX-OUT(1:10).
           COMPUTE PU9 = V
           MOVE PU9-R TO RAW-BUF
           MOVE 5 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU9 " HEX-OUT(1:10).
           COMPUTE ZT9 = V
           DISPLAY "ZT9 " ZT9-R.
           COMPUTE ZL9 = V
           DISPLAY "ZL9 " ZL9-R.
           COMPUTE ZS9 = V
           DISPLAY "ZS9 " ZS9-R.
           COMPUTE ZP9 = V
           DISPLAY "ZP9 " ZP9-R.
           COMPUTE ZU9 = V
           DISPLAY "ZU9 " ZU9-R.
           COMPUTE PS10 = V
           MOVE PS10-R TO RAW-BUF
           MOVE 6 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS10 " HEX-OUT(1:12).
           COMPUTE PU10 = V
           MOVE PU10-R TO RAW-BUF
           MOVE 6 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU10 " HEX-OUT(1:12).
           COMPUTE ZT10 = V
           DISPLAY "ZT10 " ZT10-R.
           COMPUTE ZL10 = V
           DISPLAY "ZL10 " ZL10-R.
           COMPUTE ZS10 = V
           DISPLAY "ZS10 " ZS10-R.
           COMPUTE ZP10 = V
           DISPLAY "ZP10 " ZP10-R.
           COMPUTE ZU10 = V
           DISPLAY "ZU10 " ZU10-R.
           COMPUTE PS11 = V
           MOVE PS11-R TO RAW-BUF
           MOVE 6 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS11 " HEX-OUT(1:12).
           COMPUTE PU11 = V
           MOVE PU11-R TO RAW-BUF
           MOVE 6 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU11 " HEX-OUT(1:12).
           COMPUTE ZT11 = V
           DISPLAY "ZT11 " ZT11-R.
           COMPUTE ZL11 = V
           DISPLAY "ZL11 " ZL11-R.
           COMPUTE ZS11 = V
           DISPLAY "ZS11 " ZS11-R.
           COMPUTE ZP11 = V
           DISPLAY "ZP11 " ZP11-R.
           COMPUTE ZU11 = V
           DISPLAY "ZU11 " ZU11-R.
           COMPUTE PS12 = V
           MOVE PS12-R TO RAW-BUF
           MOVE 7 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS12 " HEX-OUT(1:14).
           COMPUTE PU12 = V
           MOVE PU12-R TO RAW-BUF
           MOVE 7 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU12 " HEX-OUT(1:14).
           COMPUTE ZT12 = V
           DISPLAY "ZT12 " ZT12-R.
           COMPUTE ZL12 = V
           DISPLAY "ZL12 " ZL12-R.
           COMPUTE ZS12 = V
           DISPLAY "ZS12 " ZS12-R.
           COMPUTE ZP12 = V
           DISPLAY "ZP12 " ZP12-R.
           COMPUTE ZU12 = V
           DISPLAY "ZU12 " ZU12-R.
           COMPUTE PS13 = V
           MOVE PS13-R TO RAW-BUF
           MOVE 7 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS13 " HEX-OUT(1:14).
           COMPUTE PU13 = V
           MOVE PU13-R TO RAW-BUF
           MOVE 7 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU13 " HEX-OUT(1:14).
           COMPUTE ZT13 = V
           DISPLAY "ZT13 " ZT13-R.
           COMPUTE ZL13 = V
           DISPLAY "ZL13 " ZL13-R.
           COMPUTE ZS13 = V
           DISPLAY "ZS13 " ZS13-R.
           COMPUTE ZP13 = V
           DISPLAY "ZP13 " ZP13-R.
           COMPUTE ZU13 = V
           DISPLAY "ZU13 " ZU13-R.
           COMPUTE PS14 = V
           MOVE PS14-R TO RAW-BUF
           MOVE 8 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS14 " HEX-OUT(1:16).
           COMPUTE PU14 = V
           MOVE PU14-R TO RAW-BUF
           MOVE 8 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU14 " HEX-OUT(1:16).
           COMPUTE ZT14 = V
           DISPLAY "ZT14 " ZT14-R.
           COMPUTE ZL14 = V
           DISPLAY "ZL14 " ZL14-R.
           COMPUTE ZS14 = V
           DISPLAY "ZS14 " ZS14-R.
           COMPUTE ZP14 = V
           DISPLAY "ZP14 " ZP14-R.
           COMPUTE ZU14 = V
           DISPLAY "ZU14 " ZU14-R.
           COMPUTE PS15 = V
           MOVE PS15-R TO RAW-BUF
           MOVE 8 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS15 " HEX-OUT(1:16).
           COMPUTE PU15 = V
           MOVE PU15-R TO RAW-BUF
           MOVE 8 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU15 " HEX-OUT(1:16).
           COMPUTE ZT15 = V
           DISPLAY "ZT15 " ZT15-R.
           COMPUTE ZL15 = V
           DISPLAY "ZL15 " ZL15-R.
           COMPUTE ZS15 = V
           DISPLAY "ZS15 " ZS15-R.
           COMPUTE ZP15 = V
           DISPLAY "ZP15 " ZP15-R.
           COMPUTE ZU15 = V
           DISPLAY "ZU15 " ZU15-R.
           COMPUTE PS16 = V
           MOVE PS16-R TO RAW-BUF
           MOVE 9 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS16 " HEX-OUT(1:18).
           COMPUTE PU16 = V
           MOVE PU16-R TO RAW-BUF
           MOVE 9 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU16 " HEX-OUT(1:18).
           COMPUTE ZT16 = V
           DISPLAY "ZT16 " ZT16-R.
           COMPUTE ZL16 = V
           DISPLAY "ZL16 " ZL16-R.
           COMPUTE ZS16 = V
           DISPLAY "ZS16 " ZS16-R.
           COMPUTE ZP16 = V
           DISPLAY "ZP16 " ZP16-R.
           COMPUTE ZU16 = V
           DISPLAY "ZU16 " ZU16-R.
           COMPUTE PS17 = V
           MOVE PS17-R TO RAW-BUF
           MOVE 9 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS17 " HEX-OUT(1:18).
           COMPUTE PU17 = V
           MOVE PU17-R TO RAW-BUF
           MOVE 9 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU17 " HEX-OUT(1:18).
           COMPUTE ZT17 = V
           DISPLAY "ZT17 " ZT17-R.
           COMPUTE ZL17 = V
           DISPLAY "ZL17 " ZL17-R.
           COMPUTE ZS17 = V
           DISPLAY "ZS17 " ZS17-R.
           COMPUTE ZP17 = V
           DISPLAY "ZP17 " ZP17-R.
           COMPUTE ZU17 = V
           DISPLAY "ZU17 " ZU17-R.
           COMPUTE PS18 = V
           MOVE PS18-R TO RAW-BUF
           MOVE 10 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PS18 " HEX-OUT(1:20).
           COMPUTE PU18 = V
           MOVE PU18-R TO RAW-BUF
           MOVE 10 TO RAW-LEN
           PERFORM HEX-IT
           DISPLAY "PU18 " HEX-OUT(1:20).
           COMPUTE ZT18 = V
           DISPLAY "ZT18 " ZT18-R.
           COMPUTE ZL18 = V
           DISPLAY "ZL18 " ZL18-R.
           COMPUTE ZS18 = V
           DISPLAY "ZS18 " ZS18-R.
           COMPUTE ZP18 = V
           DISPLAY "ZP18 " ZP18-R.
           COMPUTE ZU18 = V
           DISPLAY "ZU18 " ZU18-R.
       HEX-IT.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > RAW-LEN
               COMPUTE BV = FUNCTION ORD(RAW-BUF(K:1)) - 1
               DIVIDE BV BY 16 GIVING HI REMAINDER LO
               MOVE HEXD(HI + 1:1) TO HEX-OUT(2 * K - 1:1)
               MOVE HEXD(LO + 1:1) TO HEX-OUT(2 * K:1)
           END-PERFORM.
