       IDENTIFICATION DIVISION.
       PROGRAM-ID. ZONTEXT.
      * A zoned item taken as text by STRING and INSPECT is its stored
      * bytes: an included sign rides on a digit, a separate sign has a
      * byte of its own, S, V and P positions have none. Each item is
      * followed by "ZZZZ", which no statement may read or change.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 G1.
          05 SPOS  PIC S9(3) VALUE +123.
          05 F1    PIC X(4) VALUE "ZZZZ".
       01 G2.
          05 SNEG  PIC S9(3) VALUE -123.
          05 F2    PIC X(4) VALUE "ZZZZ".
       01 G3.
          05 STSEP PIC S9(3) SIGN TRAILING SEPARATE VALUE -123.
          05 F3    PIC X(4) VALUE "ZZZZ".
       01 G4.
          05 SLSEP PIC S9(3) SIGN LEADING SEPARATE VALUE +123.
          05 F4    PIC X(4) VALUE "ZZZZ".
       01 G5.
          05 SDEC  PIC S9(2)V9 VALUE -12.3.
          05 F5    PIC X(4) VALUE "ZZZZ".
       01 G6.
          05 UDEC  PIC 9V99 VALUE 1.23.
          05 F6    PIC X(4) VALUE "ZZZZ".
       01 G7.
          05 PBACK PIC 9(2)PP VALUE 1200.
          05 F7    PIC X(4) VALUE "ZZZZ".
       01 G8.
          05 PFRNT PIC PP9(2) VALUE .0012.
          05 F8    PIC X(4) VALUE "ZZZZ".
       01 G9.
          05 SPBCK PIC S9(2)PP VALUE -1200.
          05 F9    PIC X(4) VALUE "ZZZZ".
       01 GA.
          05 SPSEP PIC S9(2)PP SIGN LEADING SEPARATE VALUE -1200.
          05 FA    PIC X(4) VALUE "ZZZZ".
       01 W        PIC X(10).
       01 A        PIC X(10).
       01 T        PIC 9(4).
       PROCEDURE DIVISION.
      * Sending items of STRING.
           MOVE ALL "." TO W
           STRING SPOS DELIMITED BY SIZE INTO W
           DISPLAY "STRING S9(3) +123        [" W "]"
           MOVE ALL "." TO W
           STRING SNEG DELIMITED BY SIZE INTO W
           DISPLAY "STRING S9(3) -123        [" W "]"
           MOVE ALL "." TO W
           STRING STSEP DELIMITED BY SIZE INTO W
           DISPLAY "STRING TRAILING SEPARATE [" W "]"
           MOVE ALL "." TO W
           STRING SLSEP DELIMITED BY SIZE INTO W
           DISPLAY "STRING LEADING SEPARATE  [" W "]"
           MOVE ALL "." TO W
           STRING SPOS SNEG DELIMITED BY SIZE INTO W
           DISPLAY "STRING TWO ITEMS         [" W "]"
      * A signed item as the delimiter.
           MOVE "AB123CDZ" TO A
           MOVE ALL "." TO W
           STRING A DELIMITED BY SPOS INTO W
           DISPLAY "DELIMITED BY S9(3)       [" W "]"
           MOVE "AB12sCDZ" TO A
           MOVE ALL "." TO W
           STRING A DELIMITED BY SNEG INTO W
           DISPLAY "DELIMITED BY S9(3) -123  [" W "]"
      * Subjects of INSPECT with V and P positions.
           MOVE 0 TO T
           INSPECT SDEC TALLYING T FOR CHARACTERS
           DISPLAY "INSPECT S9(2)V9 CHARS    [" T "]"
           MOVE 0 TO T
           INSPECT UDEC TALLYING T FOR CHARACTERS
           DISPLAY "INSPECT 9V99 CHARS       [" T "]"
           MOVE 0 TO T
           INSPECT PBACK TALLYING T FOR CHARACTERS
           DISPLAY "INSPECT 9(2)PP CHARS     [" T "]"
           MOVE 0 TO T
           INSPECT PFRNT TALLYING T FOR CHARACTERS
           DISPLAY "INSPECT PP9(2) CHARS     [" T "]"
           MOVE 0 TO T
           INSPECT SPBCK TALLYING T FOR CHARACTERS
           DISPLAY "INSPECT S9(2)PP CHARS    [" T "]"
           MOVE 0 TO T
           INSPECT SPSEP TALLYING T FOR CHARACTERS
           DISPLAY "INSPECT S9(2)PP SEPARATE [" T "]"
           INSPECT PBACK REPLACING ALL "Z" BY "Q"
           DISPLAY "INSPECT 9(2)PP REPLACING [" G7 "]"
           INSPECT PFRNT REPLACING ALL "Z" BY "Q"
           DISPLAY "INSPECT PP9(2) REPLACING [" G8 "]"
      * Zoned items as operands of INSPECT.
           MOVE "AB123CDZ" TO A
           MOVE 0 TO T
           INSPECT A TALLYING T FOR ALL SPOS
           DISPLAY "TALLYING FOR ALL S9(3)   [" T "]"
           MOVE 0 TO T
           INSPECT A TALLYING T FOR ALL PBACK
           DISPLAY "TALLYING FOR ALL 9(2)PP  [" T "]"
           MOVE 0 TO T
           INSPECT A TALLYING T FOR CHARACTERS BEFORE SPOS
           DISPLAY "CHARACTERS BEFORE S9(3)  [" T "]"
           MOVE 0 TO T
           INSPECT A TALLYING T FOR CHARACTERS AFTER SPOS
           DISPLAY "CHARACTERS AFTER S9(3)   [" T "]"
           MOVE "ABZZCD" TO A
           INSPECT A REPLACING ALL "ZZ" BY PBACK
           DISPLAY "REPLACING BY 9(2)PP      [" A "]"
           MOVE "CAB" TO A
           INSPECT A CONVERTING "ABC" TO SPOS
           DISPLAY "CONVERTING TO S9(3)      [" A "]"
      * Class tests read the item's own bytes.
           IF PBACK NUMERIC
              DISPLAY "9(2)PP NUMERIC" ELSE DISPLAY "9(2)PP NOT NUMERIC"
           END-IF
           IF PFRNT NUMERIC
              DISPLAY "PP9(2) NUMERIC" ELSE DISPLAY "PP9(2) NOT NUMERIC"
           END-IF
           DISPLAY "AFTER " F1 F2 F3 F4 F5 F6 F7 F8 F9 FA
           STOP RUN.
