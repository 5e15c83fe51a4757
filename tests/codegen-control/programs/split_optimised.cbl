       IDENTIFICATION DIVISION.
       PROGRAM-ID. SPLITO2.
      * A program large enough that its code is split into pieces when
      * optimised: PERFORM ranges, GO TO, GO TO DEPENDING ON, ALTER,
      * nested and in-line PERFORMs and sections across the pieces.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T          PIC S9(9) COMP-5 VALUE 0.
       01  K          PIC S9(9) COMP-5 VALUE 0.
       01  J          PIC S9(4) COMP-5 VALUE 0.
       01  SEL        PIC 9 VALUE 1.
       01  D          PIC S9(7)V99 COMP-3 VALUE 0.
       01  Z          PIC S9(7)V99 VALUE 0.
       01  W          PIC X(20) VALUE SPACES.
       01  TBL.
           05  E      PIC S9(5) OCCURS 50.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       M-1.
           PERFORM INIT-TBL
           PERFORM P-0001 THRU P-0060
           DISPLAY "RANGE " T " " D " " Z
           PERFORM VARYING SEL FROM 1 BY 1 UNTIL SEL > 3
               PERFORM JUMPS THRU JUMPS-END
           END-PERFORM
           DISPLAY "JUMPS " T
           PERFORM SWITCHER THRU SW-END
           ALTER SWITCHER TO PROCEED TO SW-B
           PERFORM SWITCHER THRU SW-END
           DISPLAY "ALTER " T
           PERFORM WORK-SECTION
           DISPLAY "SECTION " T " " W
           PERFORM P-0030 THRU P-0033 3 TIMES
           DISPLAY "AGAIN " T " " D
           MOVE 0 TO K
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 50
               ADD E (J) TO K
           END-PERFORM
           DISPLAY "TABLE " K
           STOP RUN.
       INIT-TBL.
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 50
               COMPUTE E (J) = J * 7 - 100
           END-PERFORM.
       P-0001.
           ADD 1 TO T
           COMPUTE D ROUNDED = D + E (2) / 4
           ADD E (8) TO Z
           IF E (2) > E (8)
               SUBTRACT 1 FROM E (2)
               MOVE "HIGH 0001" TO W
           ELSE
               ADD 2 TO E (8)
               MOVE "LOW 0001" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (2) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0002.
           ADD 2 TO T
           COMPUTE D ROUNDED = D + E (3) / 4
           ADD E (15) TO Z
           IF E (3) > E (15)
               SUBTRACT 1 FROM E (3)
               MOVE "HIGH 0002" TO W
           ELSE
               ADD 2 TO E (15)
               MOVE "LOW 0002" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (3) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0003.
           ADD 3 TO T
           COMPUTE D ROUNDED = D + E (4) / 4
           ADD E (22) TO Z
           IF E (4) > E (22)
               SUBTRACT 1 FROM E (4)
               MOVE "HIGH 0003" TO W
           ELSE
               ADD 2 TO E (22)
               MOVE "LOW 0003" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (4) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0004.
           ADD 4 TO T
           COMPUTE D ROUNDED = D + E (5) / 4
           ADD E (29) TO Z
           IF E (5) > E (29)
               SUBTRACT 1 FROM E (5)
               MOVE "HIGH 0004" TO W
           ELSE
               ADD 2 TO E (29)
               MOVE "LOW 0004" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (5) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0005.
           ADD 5 TO T
           COMPUTE D ROUNDED = D + E (6) / 4
           ADD E (36) TO Z
           IF E (6) > E (36)
               SUBTRACT 1 FROM E (6)
               MOVE "HIGH 0005" TO W
           ELSE
               ADD 2 TO E (36)
               MOVE "LOW 0005" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (6) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0006.
           ADD 6 TO T
           COMPUTE D ROUNDED = D + E (7) / 4
           ADD E (43) TO Z
           IF E (7) > E (43)
               SUBTRACT 1 FROM E (7)
               MOVE "HIGH 0006" TO W
           ELSE
               ADD 2 TO E (43)
               MOVE "LOW 0006" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (7) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0007.
           ADD 7 TO T
           COMPUTE D ROUNDED = D + E (8) / 4
           ADD E (50) TO Z
           IF E (8) > E (50)
               SUBTRACT 1 FROM E (8)
               MOVE "HIGH 0007" TO W
           ELSE
               ADD 2 TO E (50)
               MOVE "LOW 0007" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (8) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0009
           .
       P-0008.
           ADD 8 TO T
           COMPUTE D ROUNDED = D + E (9) / 4
           ADD E (7) TO Z
           IF E (9) > E (7)
               SUBTRACT 1 FROM E (9)
               MOVE "HIGH 0008" TO W
           ELSE
               ADD 2 TO E (7)
               MOVE "LOW 0008" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (9) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0009.
           ADD 9 TO T
           COMPUTE D ROUNDED = D + E (10) / 4
           ADD E (14) TO Z
           IF E (10) > E (14)
               SUBTRACT 1 FROM E (10)
               MOVE "HIGH 0009" TO W
           ELSE
               ADD 2 TO E (14)
               MOVE "LOW 0009" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (10) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
               ADD J TO T
               IF J = 4
                   EXIT PERFORM
               END-IF
           END-PERFORM
           .
       P-0010.
           ADD 10 TO T
           COMPUTE D ROUNDED = D + E (11) / 4
           ADD E (21) TO Z
           IF E (11) > E (21)
               SUBTRACT 1 FROM E (11)
               MOVE "HIGH 0010" TO W
           ELSE
               ADD 2 TO E (21)
               MOVE "LOW 0010" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (11) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0011.
           ADD 11 TO T
           COMPUTE D ROUNDED = D + E (12) / 4
           ADD E (28) TO Z
           IF E (12) > E (28)
               SUBTRACT 1 FROM E (12)
               MOVE "HIGH 0011" TO W
           ELSE
               ADD 2 TO E (28)
               MOVE "LOW 0011" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (12) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0012.
           ADD 12 TO T
           COMPUTE D ROUNDED = D + E (13) / 4
           ADD E (35) TO Z
           IF E (13) > E (35)
               SUBTRACT 1 FROM E (13)
               MOVE "HIGH 0012" TO W
           ELSE
               ADD 2 TO E (35)
               MOVE "LOW 0012" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (13) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0013.
           ADD 13 TO T
           COMPUTE D ROUNDED = D + E (14) / 4
           ADD E (42) TO Z
           IF E (14) > E (42)
               SUBTRACT 1 FROM E (14)
               MOVE "HIGH 0013" TO W
           ELSE
               ADD 2 TO E (42)
               MOVE "LOW 0013" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (14) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0014.
           ADD 14 TO T
           COMPUTE D ROUNDED = D + E (15) / 4
           ADD E (49) TO Z
           IF E (15) > E (49)
               SUBTRACT 1 FROM E (15)
               MOVE "HIGH 0014" TO W
           ELSE
               ADD 2 TO E (49)
               MOVE "LOW 0014" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (15) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0016
           .
       P-0015.
           ADD 15 TO T
           COMPUTE D ROUNDED = D + E (16) / 4
           ADD E (6) TO Z
           IF E (16) > E (6)
               SUBTRACT 1 FROM E (16)
               MOVE "HIGH 0015" TO W
           ELSE
               ADD 2 TO E (6)
               MOVE "LOW 0015" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (16) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0016.
           ADD 16 TO T
           COMPUTE D ROUNDED = D + E (17) / 4
           ADD E (13) TO Z
           IF E (17) > E (13)
               SUBTRACT 1 FROM E (17)
               MOVE "HIGH 0016" TO W
           ELSE
               ADD 2 TO E (13)
               MOVE "LOW 0016" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (17) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0017.
           ADD 17 TO T
           COMPUTE D ROUNDED = D + E (18) / 4
           ADD E (20) TO Z
           IF E (18) > E (20)
               SUBTRACT 1 FROM E (18)
               MOVE "HIGH 0017" TO W
           ELSE
               ADD 2 TO E (20)
               MOVE "LOW 0017" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (18) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0018.
           ADD 18 TO T
           COMPUTE D ROUNDED = D + E (19) / 4
           ADD E (27) TO Z
           IF E (19) > E (27)
               SUBTRACT 1 FROM E (19)
               MOVE "HIGH 0018" TO W
           ELSE
               ADD 2 TO E (27)
               MOVE "LOW 0018" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (19) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
               ADD J TO T
               IF J = 4
                   EXIT PERFORM
               END-IF
           END-PERFORM
           .
       P-0019.
           ADD 19 TO T
           COMPUTE D ROUNDED = D + E (20) / 4
           ADD E (34) TO Z
           IF E (20) > E (34)
               SUBTRACT 1 FROM E (20)
               MOVE "HIGH 0019" TO W
           ELSE
               ADD 2 TO E (34)
               MOVE "LOW 0019" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (20) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0020.
           ADD 20 TO T
           COMPUTE D ROUNDED = D + E (21) / 4
           ADD E (41) TO Z
           IF E (21) > E (41)
               SUBTRACT 1 FROM E (21)
               MOVE "HIGH 0020" TO W
           ELSE
               ADD 2 TO E (41)
               MOVE "LOW 0020" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (21) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0021.
           ADD 21 TO T
           COMPUTE D ROUNDED = D + E (22) / 4
           ADD E (48) TO Z
           IF E (22) > E (48)
               SUBTRACT 1 FROM E (22)
               MOVE "HIGH 0021" TO W
           ELSE
               ADD 2 TO E (48)
               MOVE "LOW 0021" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (22) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0023
           .
       P-0022.
           ADD 22 TO T
           COMPUTE D ROUNDED = D + E (23) / 4
           ADD E (5) TO Z
           IF E (23) > E (5)
               SUBTRACT 1 FROM E (23)
               MOVE "HIGH 0022" TO W
           ELSE
               ADD 2 TO E (5)
               MOVE "LOW 0022" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (23) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0023.
           ADD 23 TO T
           COMPUTE D ROUNDED = D + E (24) / 4
           ADD E (12) TO Z
           IF E (24) > E (12)
               SUBTRACT 1 FROM E (24)
               MOVE "HIGH 0023" TO W
           ELSE
               ADD 2 TO E (12)
               MOVE "LOW 0023" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (24) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0024.
           ADD 24 TO T
           COMPUTE D ROUNDED = D + E (25) / 4
           ADD E (19) TO Z
           IF E (25) > E (19)
               SUBTRACT 1 FROM E (25)
               MOVE "HIGH 0024" TO W
           ELSE
               ADD 2 TO E (19)
               MOVE "LOW 0024" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (25) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0025.
           ADD 25 TO T
           COMPUTE D ROUNDED = D + E (26) / 4
           ADD E (26) TO Z
           IF E (26) > E (26)
               SUBTRACT 1 FROM E (26)
               MOVE "HIGH 0025" TO W
           ELSE
               ADD 2 TO E (26)
               MOVE "LOW 0025" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (26) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0026.
           ADD 26 TO T
           COMPUTE D ROUNDED = D + E (27) / 4
           ADD E (33) TO Z
           IF E (27) > E (33)
               SUBTRACT 1 FROM E (27)
               MOVE "HIGH 0026" TO W
           ELSE
               ADD 2 TO E (33)
               MOVE "LOW 0026" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (27) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0027.
           ADD 27 TO T
           COMPUTE D ROUNDED = D + E (28) / 4
           ADD E (40) TO Z
           IF E (28) > E (40)
               SUBTRACT 1 FROM E (28)
               MOVE "HIGH 0027" TO W
           ELSE
               ADD 2 TO E (40)
               MOVE "LOW 0027" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (28) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
               ADD J TO T
               IF J = 4
                   EXIT PERFORM
               END-IF
           END-PERFORM
           .
       P-0028.
           ADD 28 TO T
           COMPUTE D ROUNDED = D + E (29) / 4
           ADD E (47) TO Z
           IF E (29) > E (47)
               SUBTRACT 1 FROM E (29)
               MOVE "HIGH 0028" TO W
           ELSE
               ADD 2 TO E (47)
               MOVE "LOW 0028" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (29) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0030
           .
       P-0029.
           ADD 29 TO T
           COMPUTE D ROUNDED = D + E (30) / 4
           ADD E (4) TO Z
           IF E (30) > E (4)
               SUBTRACT 1 FROM E (30)
               MOVE "HIGH 0029" TO W
           ELSE
               ADD 2 TO E (4)
               MOVE "LOW 0029" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (30) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0030.
           ADD 30 TO T
           COMPUTE D ROUNDED = D + E (31) / 4
           ADD E (11) TO Z
           IF E (31) > E (11)
               SUBTRACT 1 FROM E (31)
               MOVE "HIGH 0030" TO W
           ELSE
               ADD 2 TO E (11)
               MOVE "LOW 0030" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (31) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0031.
           ADD 31 TO T
           COMPUTE D ROUNDED = D + E (32) / 4
           ADD E (18) TO Z
           IF E (32) > E (18)
               SUBTRACT 1 FROM E (32)
               MOVE "HIGH 0031" TO W
           ELSE
               ADD 2 TO E (18)
               MOVE "LOW 0031" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (32) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0032.
           ADD 32 TO T
           COMPUTE D ROUNDED = D + E (33) / 4
           ADD E (25) TO Z
           IF E (33) > E (25)
               SUBTRACT 1 FROM E (33)
               MOVE "HIGH 0032" TO W
           ELSE
               ADD 2 TO E (25)
               MOVE "LOW 0032" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (33) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0033.
           ADD 33 TO T
           COMPUTE D ROUNDED = D + E (34) / 4
           ADD E (32) TO Z
           IF E (34) > E (32)
               SUBTRACT 1 FROM E (34)
               MOVE "HIGH 0033" TO W
           ELSE
               ADD 2 TO E (32)
               MOVE "LOW 0033" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (34) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0034.
           ADD 34 TO T
           COMPUTE D ROUNDED = D + E (35) / 4
           ADD E (39) TO Z
           IF E (35) > E (39)
               SUBTRACT 1 FROM E (35)
               MOVE "HIGH 0034" TO W
           ELSE
               ADD 2 TO E (39)
               MOVE "LOW 0034" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (35) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0035.
           ADD 35 TO T
           COMPUTE D ROUNDED = D + E (36) / 4
           ADD E (46) TO Z
           IF E (36) > E (46)
               SUBTRACT 1 FROM E (36)
               MOVE "HIGH 0035" TO W
           ELSE
               ADD 2 TO E (46)
               MOVE "LOW 0035" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (36) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           GO TO P-0037
           .
       P-0036.
           ADD 36 TO T
           COMPUTE D ROUNDED = D + E (37) / 4
           ADD E (3) TO Z
           IF E (37) > E (3)
               SUBTRACT 1 FROM E (37)
               MOVE "HIGH 0036" TO W
           ELSE
               ADD 2 TO E (3)
               MOVE "LOW 0036" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (37) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
               ADD J TO T
               IF J = 4
                   EXIT PERFORM
               END-IF
           END-PERFORM
           .
       P-0037.
           ADD 37 TO T
           COMPUTE D ROUNDED = D + E (38) / 4
           ADD E (10) TO Z
           IF E (38) > E (10)
               SUBTRACT 1 FROM E (38)
               MOVE "HIGH 0037" TO W
           ELSE
               ADD 2 TO E (10)
               MOVE "LOW 0037" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (38) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0038.
           ADD 38 TO T
           COMPUTE D ROUNDED = D + E (39) / 4
           ADD E (17) TO Z
           IF E (39) > E (17)
               SUBTRACT 1 FROM E (39)
               MOVE "HIGH 0038" TO W
           ELSE
               ADD 2 TO E (17)
               MOVE "LOW 0038" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (39) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0039.
           ADD 39 TO T
           COMPUTE D ROUNDED = D + E (40) / 4
           ADD E (24) TO Z
           IF E (40) > E (24)
               SUBTRACT 1 FROM E (40)
               MOVE "HIGH 0039" TO W
           ELSE
               ADD 2 TO E (24)
               MOVE "LOW 0039" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (40) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0040.
           ADD 40 TO T
           COMPUTE D ROUNDED = D + E (41) / 4
           ADD E (31) TO Z
           IF E (41) > E (31)
               SUBTRACT 1 FROM E (41)
               MOVE "HIGH 0040" TO W
           ELSE
               ADD 2 TO E (31)
               MOVE "LOW 0040" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (41) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0041.
           ADD 41 TO T
           COMPUTE D ROUNDED = D + E (42) / 4
           ADD E (38) TO Z
           IF E (42) > E (38)
               SUBTRACT 1 FROM E (42)
               MOVE "HIGH 0041" TO W
           ELSE
               ADD 2 TO E (38)
               MOVE "LOW 0041" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (42) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0042.
           ADD 42 TO T
           COMPUTE D ROUNDED = D + E (43) / 4
           ADD E (45) TO Z
           IF E (43) > E (45)
               SUBTRACT 1 FROM E (43)
               MOVE "HIGH 0042" TO W
           ELSE
               ADD 2 TO E (45)
               MOVE "LOW 0042" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (43) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0044
           .
       P-0043.
           ADD 43 TO T
           COMPUTE D ROUNDED = D + E (44) / 4
           ADD E (2) TO Z
           IF E (44) > E (2)
               SUBTRACT 1 FROM E (44)
               MOVE "HIGH 0043" TO W
           ELSE
               ADD 2 TO E (2)
               MOVE "LOW 0043" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (44) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0044.
           ADD 44 TO T
           COMPUTE D ROUNDED = D + E (45) / 4
           ADD E (9) TO Z
           IF E (45) > E (9)
               SUBTRACT 1 FROM E (45)
               MOVE "HIGH 0044" TO W
           ELSE
               ADD 2 TO E (9)
               MOVE "LOW 0044" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (45) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0045.
           ADD 45 TO T
           COMPUTE D ROUNDED = D + E (46) / 4
           ADD E (16) TO Z
           IF E (46) > E (16)
               SUBTRACT 1 FROM E (46)
               MOVE "HIGH 0045" TO W
           ELSE
               ADD 2 TO E (16)
               MOVE "LOW 0045" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (46) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
               ADD J TO T
               IF J = 4
                   EXIT PERFORM
               END-IF
           END-PERFORM
           .
       P-0046.
           ADD 46 TO T
           COMPUTE D ROUNDED = D + E (47) / 4
           ADD E (23) TO Z
           IF E (47) > E (23)
               SUBTRACT 1 FROM E (47)
               MOVE "HIGH 0046" TO W
           ELSE
               ADD 2 TO E (23)
               MOVE "LOW 0046" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (47) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0047.
           ADD 47 TO T
           COMPUTE D ROUNDED = D + E (48) / 4
           ADD E (30) TO Z
           IF E (48) > E (30)
               SUBTRACT 1 FROM E (48)
               MOVE "HIGH 0047" TO W
           ELSE
               ADD 2 TO E (30)
               MOVE "LOW 0047" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (48) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0048.
           ADD 48 TO T
           COMPUTE D ROUNDED = D + E (49) / 4
           ADD E (37) TO Z
           IF E (49) > E (37)
               SUBTRACT 1 FROM E (49)
               MOVE "HIGH 0048" TO W
           ELSE
               ADD 2 TO E (37)
               MOVE "LOW 0048" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (49) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0049.
           ADD 49 TO T
           COMPUTE D ROUNDED = D + E (50) / 4
           ADD E (44) TO Z
           IF E (50) > E (44)
               SUBTRACT 1 FROM E (50)
               MOVE "HIGH 0049" TO W
           ELSE
               ADD 2 TO E (44)
               MOVE "LOW 0049" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (50) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0051
           .
       P-0050.
           ADD 50 TO T
           COMPUTE D ROUNDED = D + E (1) / 4
           ADD E (1) TO Z
           IF E (1) > E (1)
               SUBTRACT 1 FROM E (1)
               MOVE "HIGH 0050" TO W
           ELSE
               ADD 2 TO E (1)
               MOVE "LOW 0050" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (1) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0051.
           ADD 51 TO T
           COMPUTE D ROUNDED = D + E (2) / 4
           ADD E (8) TO Z
           IF E (2) > E (8)
               SUBTRACT 1 FROM E (2)
               MOVE "HIGH 0051" TO W
           ELSE
               ADD 2 TO E (8)
               MOVE "LOW 0051" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (2) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0052.
           ADD 52 TO T
           COMPUTE D ROUNDED = D + E (3) / 4
           ADD E (15) TO Z
           IF E (3) > E (15)
               SUBTRACT 1 FROM E (3)
               MOVE "HIGH 0052" TO W
           ELSE
               ADD 2 TO E (15)
               MOVE "LOW 0052" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (3) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0053.
           ADD 53 TO T
           COMPUTE D ROUNDED = D + E (4) / 4
           ADD E (22) TO Z
           IF E (4) > E (22)
               SUBTRACT 1 FROM E (4)
               MOVE "HIGH 0053" TO W
           ELSE
               ADD 2 TO E (22)
               MOVE "LOW 0053" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (4) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0054.
           ADD 54 TO T
           COMPUTE D ROUNDED = D + E (5) / 4
           ADD E (29) TO Z
           IF E (5) > E (29)
               SUBTRACT 1 FROM E (5)
               MOVE "HIGH 0054" TO W
           ELSE
               ADD 2 TO E (29)
               MOVE "LOW 0054" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (5) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 5
               ADD J TO T
               IF J = 4
                   EXIT PERFORM
               END-IF
           END-PERFORM
           .
       P-0055.
           ADD 55 TO T
           COMPUTE D ROUNDED = D + E (6) / 4
           ADD E (36) TO Z
           IF E (6) > E (36)
               SUBTRACT 1 FROM E (6)
               MOVE "HIGH 0055" TO W
           ELSE
               ADD 2 TO E (36)
               MOVE "LOW 0055" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (6) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       P-0056.
           ADD 56 TO T
           COMPUTE D ROUNDED = D + E (7) / 4
           ADD E (43) TO Z
           IF E (7) > E (43)
               SUBTRACT 1 FROM E (7)
               MOVE "HIGH 0056" TO W
           ELSE
               ADD 2 TO E (43)
               MOVE "LOW 0056" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (7) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           GO TO P-0058
           .
       P-0057.
           ADD 57 TO T
           COMPUTE D ROUNDED = D + E (8) / 4
           ADD E (50) TO Z
           IF E (8) > E (50)
               SUBTRACT 1 FROM E (8)
               MOVE "HIGH 0057" TO W
           ELSE
               ADD 2 TO E (50)
               MOVE "LOW 0057" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (8) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0058.
           ADD 58 TO T
           COMPUTE D ROUNDED = D + E (9) / 4
           ADD E (7) TO Z
           IF E (9) > E (7)
               SUBTRACT 1 FROM E (9)
               MOVE "HIGH 0058" TO W
           ELSE
               ADD 2 TO E (7)
               MOVE "LOW 0058" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (9) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0059.
           ADD 59 TO T
           COMPUTE D ROUNDED = D + E (10) / 4
           ADD E (14) TO Z
           IF E (10) > E (14)
               SUBTRACT 1 FROM E (10)
               MOVE "HIGH 0059" TO W
           ELSE
               ADD 2 TO E (14)
               MOVE "LOW 0059" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (10) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           .
       P-0060.
           ADD 60 TO T
           COMPUTE D ROUNDED = D + E (11) / 4
           ADD E (21) TO Z
           IF E (11) > E (21)
               SUBTRACT 1 FROM E (11)
               MOVE "HIGH 0060" TO W
           ELSE
               ADD 2 TO E (21)
               MOVE "LOW 0060" TO W
           END-IF
           EVALUATE TRUE
               WHEN T > 1000 SUBTRACT 999 FROM T
               WHEN E (11) < 0 ADD 3 TO T
               WHEN OTHER ADD 1 TO T
           END-EVALUATE
           PERFORM HELPER
           .
       HELPER.
           ADD 1000 TO K
           COMPUTE Z = Z - 1.25.
       JUMPS.
           GO TO J-1 J-2 J-3 DEPENDING ON SEL.
       J-1.
           ADD 10 TO T
           GO TO JUMPS-END.
       J-2.
           ADD 20 TO T
           GO TO JUMPS-END.
       J-3.
           ADD 30 TO T.
       JUMPS-END.
           EXIT.
       SWITCHER.
           GO TO SW-A.
       SW-A.
           ADD 100 TO T
           GO TO SW-END.
       SW-B.
           ADD 200 TO T.
       SW-END.
           EXIT.
       WORK-SECTION SECTION.
       WS-1.
           ADD 5 TO T
           MOVE "IN SECTION" TO W.
       WS-2.
           ADD 6 TO T.
