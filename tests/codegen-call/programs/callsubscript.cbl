       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLSUBS.
      * CALL arguments located by zoned and packed subscripts, and BY
      * CONTENT arguments that are packed and zoned items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 TAB.
          05 ELEM  PIC X(4) OCCURS 5.
       01 ZI     PIC 9(2) VALUE 3.
       01 PI     PIC S9(3) COMP-3 VALUE 2.
       01 ZS     PIC S9(3) SIGN LEADING SEPARATE VALUE 5.
       PROCEDURE DIVISION.
           MOVE "AAAABBBBCCCCDDDDEEEE" TO TAB
           CALL "SHOWIT" USING ELEM(ZI) ELEM(PI) ELEM(ZS)
           CALL "SHOWIT" USING BY CONTENT ELEM(ZI + 1) ELEM(PI - 1)
                                          ELEM(ZS - ZI)
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOWIT.
       DATA DIVISION.
       LINKAGE SECTION.
       01 A PIC X(4).
       01 B PIC X(4).
       01 C PIC X(4).
       PROCEDURE DIVISION USING A B C.
           DISPLAY A " " B " " C
           GOBACK.
       END PROGRAM SHOWIT.
       END PROGRAM CALLSUBS.
