       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFMANY.
      * A test program in the form of a conformance suite: a PERFORM of
      * the report paragraphs every few lines, too many return points for
      * its code to be split into pieces when optimised.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A          PIC S9(5)V9 VALUE 0.
       01  B          PIC S99 VALUE 0.
       01  C          PIC S9(4)V99 COMP-3 VALUE 0.
       01  R          PIC 9(4) COMP-5 VALUE 0.
       01  PASSES     PIC 9(4) VALUE 0.
       01  FAILS      PIC 9(4) VALUE 0.
       01  ERRS       PIC 9(4) VALUE 0.
       01  SUM-C      PIC S9(11)V99 VALUE 0.
       01  NAME       PIC X(12) VALUE SPACES.
       01  SHOWN      PIC -(9)9.99.
       PROCEDURE DIVISION.
       MAIN-LINE.
       T-1.
           MOVE "T-1" TO NAME
           MOVE 38.5 TO A
           MOVE -35 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-2.
           MOVE "T-2" TO NAME
           MOVE 75.5 TO A
           MOVE -22 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-3.
           MOVE "T-3" TO NAME
           MOVE 112.5 TO A
           MOVE -9 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-4.
           MOVE "T-4" TO NAME
           MOVE 149.5 TO A
           MOVE 4 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-5.
           MOVE "T-5" TO NAME
           MOVE 186.5 TO A
           MOVE 17 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-6.
           MOVE "T-6" TO NAME
           MOVE 223.5 TO A
           MOVE 30 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-7.
           MOVE "T-7" TO NAME
           MOVE 260.5 TO A
           MOVE 43 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-8.
           MOVE "T-8" TO NAME
           MOVE 297.5 TO A
           MOVE -41 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-9.
           MOVE "T-9" TO NAME
           MOVE 334.5 TO A
           MOVE -28 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-10.
           MOVE "T-10" TO NAME
           MOVE 371.5 TO A
           MOVE -15 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-11.
           MOVE "T-11" TO NAME
           MOVE 408.5 TO A
           MOVE -2 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-12.
           MOVE "T-12" TO NAME
           MOVE 445.5 TO A
           MOVE 11 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-13.
           MOVE "T-13" TO NAME
           MOVE 482.5 TO A
           MOVE 24 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-14.
           MOVE "T-14" TO NAME
           MOVE 519.5 TO A
           MOVE 37 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-15.
           MOVE "T-15" TO NAME
           MOVE 556.5 TO A
           MOVE -47 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-16.
           MOVE "T-16" TO NAME
           MOVE 593.5 TO A
           MOVE -34 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-17.
           MOVE "T-17" TO NAME
           MOVE 630.5 TO A
           MOVE -21 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-18.
           MOVE "T-18" TO NAME
           MOVE 667.5 TO A
           MOVE -8 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-19.
           MOVE "T-19" TO NAME
           MOVE 704.5 TO A
           MOVE 5 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-20.
           MOVE "T-20" TO NAME
           MOVE 741.5 TO A
           MOVE 18 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-21.
           MOVE "T-21" TO NAME
           MOVE 778.5 TO A
           MOVE 31 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-22.
           MOVE "T-22" TO NAME
           MOVE 815.5 TO A
           MOVE 44 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-23.
           MOVE "T-23" TO NAME
           MOVE 852.5 TO A
           MOVE -40 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-24.
           MOVE "T-24" TO NAME
           MOVE 889.5 TO A
           MOVE -27 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-25.
           MOVE "T-25" TO NAME
           MOVE 26.5 TO A
           MOVE -14 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-26.
           MOVE "T-26" TO NAME
           MOVE 63.5 TO A
           MOVE -1 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-27.
           MOVE "T-27" TO NAME
           MOVE 100.5 TO A
           MOVE 12 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-28.
           MOVE "T-28" TO NAME
           MOVE 137.5 TO A
           MOVE 25 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-29.
           MOVE "T-29" TO NAME
           MOVE 174.5 TO A
           MOVE 38 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-30.
           MOVE "T-30" TO NAME
           MOVE 211.5 TO A
           MOVE -46 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-31.
           MOVE "T-31" TO NAME
           MOVE 248.5 TO A
           MOVE -33 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-32.
           MOVE "T-32" TO NAME
           MOVE 285.5 TO A
           MOVE -20 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-33.
           MOVE "T-33" TO NAME
           MOVE 322.5 TO A
           MOVE -7 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-34.
           MOVE "T-34" TO NAME
           MOVE 359.5 TO A
           MOVE 6 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-35.
           MOVE "T-35" TO NAME
           MOVE 396.5 TO A
           MOVE 19 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-36.
           MOVE "T-36" TO NAME
           MOVE 433.5 TO A
           MOVE 32 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-37.
           MOVE "T-37" TO NAME
           MOVE 470.5 TO A
           MOVE 45 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-38.
           MOVE "T-38" TO NAME
           MOVE 507.5 TO A
           MOVE -39 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-39.
           MOVE "T-39" TO NAME
           MOVE 544.5 TO A
           MOVE -26 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-40.
           MOVE "T-40" TO NAME
           MOVE 581.5 TO A
           MOVE -13 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-41.
           MOVE "T-41" TO NAME
           MOVE 618.5 TO A
           MOVE 0 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-42.
           MOVE "T-42" TO NAME
           MOVE 655.5 TO A
           MOVE 13 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-43.
           MOVE "T-43" TO NAME
           MOVE 692.5 TO A
           MOVE 26 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-44.
           MOVE "T-44" TO NAME
           MOVE 729.5 TO A
           MOVE 39 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-45.
           MOVE "T-45" TO NAME
           MOVE 766.5 TO A
           MOVE -45 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-46.
           MOVE "T-46" TO NAME
           MOVE 803.5 TO A
           MOVE -32 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-47.
           MOVE "T-47" TO NAME
           MOVE 840.5 TO A
           MOVE -19 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-48.
           MOVE "T-48" TO NAME
           MOVE 877.5 TO A
           MOVE -6 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-49.
           MOVE "T-49" TO NAME
           MOVE 14.5 TO A
           MOVE 7 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-50.
           MOVE "T-50" TO NAME
           MOVE 51.5 TO A
           MOVE 20 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-51.
           MOVE "T-51" TO NAME
           MOVE 88.5 TO A
           MOVE 33 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-52.
           MOVE "T-52" TO NAME
           MOVE 125.5 TO A
           MOVE 46 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-53.
           MOVE "T-53" TO NAME
           MOVE 162.5 TO A
           MOVE -38 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-54.
           MOVE "T-54" TO NAME
           MOVE 199.5 TO A
           MOVE -25 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-55.
           MOVE "T-55" TO NAME
           MOVE 236.5 TO A
           MOVE -12 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-56.
           MOVE "T-56" TO NAME
           MOVE 273.5 TO A
           MOVE 1 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-57.
           MOVE "T-57" TO NAME
           MOVE 310.5 TO A
           MOVE 14 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-58.
           MOVE "T-58" TO NAME
           MOVE 347.5 TO A
           MOVE 27 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-59.
           MOVE "T-59" TO NAME
           MOVE 384.5 TO A
           MOVE 40 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-60.
           MOVE "T-60" TO NAME
           MOVE 421.5 TO A
           MOVE -44 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-61.
           MOVE "T-61" TO NAME
           MOVE 458.5 TO A
           MOVE -31 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-62.
           MOVE "T-62" TO NAME
           MOVE 495.5 TO A
           MOVE -18 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-63.
           MOVE "T-63" TO NAME
           MOVE 532.5 TO A
           MOVE -5 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-64.
           MOVE "T-64" TO NAME
           MOVE 569.5 TO A
           MOVE 8 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-65.
           MOVE "T-65" TO NAME
           MOVE 606.5 TO A
           MOVE 21 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-66.
           MOVE "T-66" TO NAME
           MOVE 643.5 TO A
           MOVE 34 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-67.
           MOVE "T-67" TO NAME
           MOVE 680.5 TO A
           MOVE 47 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-68.
           MOVE "T-68" TO NAME
           MOVE 717.5 TO A
           MOVE -37 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-69.
           MOVE "T-69" TO NAME
           MOVE 754.5 TO A
           MOVE -24 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-70.
           MOVE "T-70" TO NAME
           MOVE 791.5 TO A
           MOVE -11 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-71.
           MOVE "T-71" TO NAME
           MOVE 828.5 TO A
           MOVE 2 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-72.
           MOVE "T-72" TO NAME
           MOVE 865.5 TO A
           MOVE 15 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-73.
           MOVE "T-73" TO NAME
           MOVE 2.5 TO A
           MOVE 28 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-74.
           MOVE "T-74" TO NAME
           MOVE 39.5 TO A
           MOVE 41 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-75.
           MOVE "T-75" TO NAME
           MOVE 76.5 TO A
           MOVE -43 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-76.
           MOVE "T-76" TO NAME
           MOVE 113.5 TO A
           MOVE -30 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-77.
           MOVE "T-77" TO NAME
           MOVE 150.5 TO A
           MOVE -17 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-78.
           MOVE "T-78" TO NAME
           MOVE 187.5 TO A
           MOVE -4 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-79.
           MOVE "T-79" TO NAME
           MOVE 224.5 TO A
           MOVE 9 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-80.
           MOVE "T-80" TO NAME
           MOVE 261.5 TO A
           MOVE 22 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-81.
           MOVE "T-81" TO NAME
           MOVE 298.5 TO A
           MOVE 35 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-82.
           MOVE "T-82" TO NAME
           MOVE 335.5 TO A
           MOVE 48 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-83.
           MOVE "T-83" TO NAME
           MOVE 372.5 TO A
           MOVE -36 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-84.
           MOVE "T-84" TO NAME
           MOVE 409.5 TO A
           MOVE -23 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-85.
           MOVE "T-85" TO NAME
           MOVE 446.5 TO A
           MOVE -10 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-86.
           MOVE "T-86" TO NAME
           MOVE 483.5 TO A
           MOVE 3 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-87.
           MOVE "T-87" TO NAME
           MOVE 520.5 TO A
           MOVE 16 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-88.
           MOVE "T-88" TO NAME
           MOVE 557.5 TO A
           MOVE 29 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-89.
           MOVE "T-89" TO NAME
           MOVE 594.5 TO A
           MOVE 42 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-90.
           MOVE "T-90" TO NAME
           MOVE 631.5 TO A
           MOVE -42 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-91.
           MOVE "T-91" TO NAME
           MOVE 668.5 TO A
           MOVE -29 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-92.
           MOVE "T-92" TO NAME
           MOVE 705.5 TO A
           MOVE -16 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-93.
           MOVE "T-93" TO NAME
           MOVE 742.5 TO A
           MOVE -3 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-94.
           MOVE "T-94" TO NAME
           MOVE 779.5 TO A
           MOVE 10 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-95.
           MOVE "T-95" TO NAME
           MOVE 816.5 TO A
           MOVE 23 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-96.
           MOVE "T-96" TO NAME
           MOVE 853.5 TO A
           MOVE 36 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-97.
           MOVE "T-97" TO NAME
           MOVE 890.5 TO A
           MOVE -48 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-98.
           MOVE "T-98" TO NAME
           MOVE 27.5 TO A
           MOVE -35 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-99.
           MOVE "T-99" TO NAME
           MOVE 64.5 TO A
           MOVE -22 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       T-100.
           MOVE "T-100" TO NAME
           MOVE 101.5 TO A
           MOVE -9 TO B
           MULTIPLY A BY B GIVING C ROUNDED
               ON SIZE ERROR PERFORM SIZE-ERR
           END-MULTIPLY
           IF C > 0 PERFORM PASS-IT ELSE PERFORM FAIL-IT END-IF
           ADD C TO SUM-C
           PERFORM REPORT-IT.
       FINISH-UP.
           DISPLAY "PASSES " PASSES " FAILS " FAILS " ERRORS " ERRS
           MOVE SUM-C TO SHOWN
           DISPLAY "SUM " SHOWN
           STOP RUN.
       PASS-IT.
           ADD 1 TO PASSES.
       FAIL-IT.
           ADD 1 TO FAILS.
       SIZE-ERR.
           ADD 1 TO ERRS.
       REPORT-IT.
           ADD 1 TO R
           IF R = 25
               MOVE C TO SHOWN
               DISPLAY NAME " " SHOWN
               MOVE 0 TO R
           END-IF.
