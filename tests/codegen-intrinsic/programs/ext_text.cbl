      * TRIM, CONCATENATE, SUBSTITUTE, the byte lengths and the
      * hexadecimal and bit strings, with typical, edge and odd values.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXTTEXT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 PADDED       PIC X(10) VALUE "  AB C  ".
       01 BLANK-ITEM   PIC X(5)  VALUE SPACES.
       01 NO-BLANKS    PIC X(3)  VALUE "XYZ".
       01 PACKED       PIC S9(5) COMP-3 VALUE -123.
       01 BINARY-ITEM  PIC S9(4) COMP VALUE 258.
       01 ZONED        PIC 9(3)  VALUE 42.
       01 GROUP-ITEM.
          05 G-A       PIC X(2)  VALUE "AB".
          05 G-N       PIC 99    VALUE 7.
       01 TARGET       PIC X(12).
       01 LEN          PIC 9(4).
       01 HEXT         PIC X(6)  VALUE "4a4B4c".
      * Not hexadecimal digits (G counts as 0) and an odd count of bits.
       01 BAD-HEX      PIC X(4)  VALUE "4G41".
       01 SHORT-BITS   PIC X(7)  VALUE "0100001".
       PROCEDURE DIVISION.
           DISPLAY "TRIM      [" FUNCTION TRIM(PADDED) "]".
           DISPLAY "LEADING   [" FUNCTION TRIM(PADDED LEADING) "]".
           DISPLAY "TRAILING  [" FUNCTION TRIM(PADDED TRAILING) "]".
           DISPLAY "TRIM LIT  [" FUNCTION TRIM("  x  ") "]".
           DISPLAY "NO SPACE  [" FUNCTION TRIM(NO-BLANKS) "]".
           DISPLAY "ALL SPACE [" FUNCTION TRIM(BLANK-ITEM) "]".
           MOVE FUNCTION LENGTH(FUNCTION TRIM(BLANK-ITEM)) TO LEN.
           DISPLAY "LEN SPACE " LEN.
           MOVE FUNCTION LENGTH(FUNCTION TRIM(PADDED TRAILING)) TO LEN.
           DISPLAY "LEN TRAIL " LEN.
           MOVE FUNCTION TRIM(PADDED) TO TARGET.
           DISPLAY "MOVED     [" TARGET "]".
           DISPLAY "REFMOD    [" FUNCTION TRIM(PADDED)(2:2) "]".
           DISPLAY "NESTED    ["
               FUNCTION TRIM(FUNCTION TRIM(PADDED LEADING) TRAILING) "]".
           DISPLAY "UPPER     [" FUNCTION UPPER-CASE(FUNCTION TRIM(
               "  mixed ")) "]".
           DISPLAY "CONCAT    [" FUNCTION CONCATENATE("AB" " C" "D") "]".
           DISPLAY "CONCAT1   [" FUNCTION CONCATENATE(NO-BLANKS) "]".
           DISPLAY "CONCAT T  [" FUNCTION CONCATENATE(
               FUNCTION TRIM(PADDED) "-" NO-BLANKS "-" G-A) "]".
           DISPLAY "SUBST     ["
               FUNCTION SUBSTITUTE("abcabc" "b" "XX" "c" "Y") "]".
           DISPLAY "SUBST ORD ["
               FUNCTION SUBSTITUTE("aaa" "aa" "1" "a" "2") "]".
           DISPLAY "SUBST GROW["
               FUNCTION SUBSTITUTE("a-b-c" "-" "===") "]".
           DISPLAY "SUBST NONE["
               FUNCTION SUBSTITUTE(NO-BLANKS "Q" "R") "]".
           DISPLAY "SUBST CASE["
               FUNCTION SUBSTITUTE-CASE("ABCabc" "b" "x") "]".
           DISPLAY "SUBST EXAC["
               FUNCTION SUBSTITUTE("ABCabc" "b" "x") "]".
           MOVE FUNCTION BYTE-LENGTH(PACKED) TO LEN.
           DISPLAY "BYTES PACK " LEN.
           MOVE FUNCTION BYTE-LENGTH(BINARY-ITEM) TO LEN.
           DISPLAY "BYTES BIN  " LEN.
           MOVE FUNCTION BYTE-LENGTH(GROUP-ITEM) TO LEN.
           DISPLAY "BYTES GRP  " LEN.
           MOVE FUNCTION BYTE-LENGTH("ABCDE") TO LEN.
           DISPLAY "BYTES LIT  " LEN.
           MOVE FUNCTION LENGTH-AN(PADDED) TO LEN.
           DISPLAY "LENGTH-AN  " LEN.
           DISPLAY "HEX PACK  [" FUNCTION HEX-OF(PACKED) "]".
           DISPLAY "HEX BIN   [" FUNCTION HEX-OF(BINARY-ITEM) "]".
           DISPLAY "HEX ZONED [" FUNCTION HEX-OF(ZONED) "]".
           DISPLAY "HEX TEXT  [" FUNCTION HEX-OF("AZ ") "]".
           DISPLAY "HEX GROUP [" FUNCTION HEX-OF(GROUP-ITEM) "]".
           DISPLAY "HEX>CHAR  [" FUNCTION HEX-TO-CHAR("414243") "]".
           DISPLAY "HEX>CHAR2 [" FUNCTION HEX-TO-CHAR(HEXT) "]".
           DISPLAY "HEX ROUND [" FUNCTION HEX-TO-CHAR(
               FUNCTION HEX-OF(NO-BLANKS)) "]".
           DISPLAY "HEX BAD   [" FUNCTION HEX-TO-CHAR(BAD-HEX) "]".
           DISPLAY "BIT OF    [" FUNCTION BIT-OF("AB") "]".
           DISPLAY "BIT BIN   [" FUNCTION BIT-OF(BINARY-ITEM) "]".
           DISPLAY "BIT>CHAR  ["
               FUNCTION BIT-TO-CHAR("0100000101000010") "]".
           DISPLAY "BIT SHORT [" FUNCTION BIT-TO-CHAR(SHORT-BITS) "]".
           DISPLAY "BIT ROUND [" FUNCTION BIT-TO-CHAR(
               FUNCTION BIT-OF(NO-BLANKS)) "]".
           STOP RUN.
