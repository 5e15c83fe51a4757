       IDENTIFICATION DIVISION.
       PROGRAM-ID. ODDFIELD.
      * Zoned and packed items holding bytes that are not plain digits
      * with a valid sign: spaces, letters, NUL bytes, a bad separate
      * sign, and packed sign half-bytes other than C, D and F. They are
      * read, compared with literals and added to.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ZA       PIC 9(4).
       01 ZAX REDEFINES ZA PIC X(4).
       01 ZB       PIC S9(4) SIGN TRAILING SEPARATE.
       01 ZBX REDEFINES ZB PIC X(5).
       01 ZC       PIC S9(4) SIGN LEADING SEPARATE.
       01 ZCX REDEFINES ZC PIC X(5).
       01 ZD       PIC S9(4).
       01 ZDX REDEFINES ZD PIC X(4).
       01 PA       PIC S9(5) COMP-3.
       01 PAX REDEFINES PA PIC X(3).
       01 PB       PIC 9(5) COMP-3.
       01 PBX REDEFINES PB PIC X(3).
       01 R        PIC S9(6) VALUE 0.
       01 E        PIC -(6)9.
       PROCEDURE DIVISION.
           MOVE "12 4" TO ZAX
           PERFORM SHOW-ZA
           MOVE " 123" TO ZAX
           PERFORM SHOW-ZA
           MOVE "12A4" TO ZAX
           PERFORM SHOW-ZA
           MOVE LOW-VALUE TO ZAX
           PERFORM SHOW-ZA
           MOVE "1234*" TO ZBX
           COMPUTE R = ZB + 1
           MOVE R TO E
           DISPLAY "ZB " E
           MOVE "*1234" TO ZCX
           COMPUTE R = ZC + 1
           MOVE R TO E
           DISPLAY "ZC " E
           MOVE "-12 4" TO ZCX
           COMPUTE R = ZC + 1
           MOVE R TO E
           DISPLAY "ZC " E
           MOVE "123:" TO ZDX
           COMPUTE R = ZD + 1
           MOVE R TO E
           DISPLAY "ZD " E
           MOVE X"12345A" TO PAX
           COMPUTE R = PA + 1
           MOVE R TO E
           DISPLAY "PA " E
           MOVE X"12345B" TO PAX
           COMPUTE R = PA + 1
           MOVE R TO E
           DISPLAY "PA " E
           IF PA < 0 DISPLAY "PA NEG" ELSE DISPLAY "PA POS" END-IF
           MOVE X"12345D" TO PBX
           COMPUTE R = PB + 1
           MOVE R TO E
           DISPLAY "PB " E
           IF PB = 12345 DISPLAY "PB EQ" ELSE DISPLAY "PB NE" END-IF
           STOP RUN.
       SHOW-ZA.
           COMPUTE R = ZA + 1
           MOVE R TO E
           DISPLAY "ZA " E
           IF ZA = 1204 DISPLAY "ZA EQ 1204" END-IF
           IF ZA > 1000 DISPLAY "ZA GT 1000" ELSE DISPLAY "ZA LE 1000"
           END-IF.
