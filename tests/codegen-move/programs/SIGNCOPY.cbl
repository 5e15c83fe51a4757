      * MOVE between items of one picture and sign layout, a SIGN
      * clause on them: the item at a fixed place and the same bytes in
      * a table element, moved into items of the same layout, end alike
      * for plain data and for data that is not; plain data moves as it
      * is but for negative zero, which moves as zero with a positive
      * sign.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SIGNCOPY.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  K              PIC 9 VALUE 1.
       01  SHOW           PIC 9.
       01  S-L    PIC S9(3)V9 SIGN LEADING.
       01  S-LX REDEFINES S-L PIC X(4).
       01  D-L    PIC S9(3)V9 SIGN LEADING.
       01  D-LX REDEFINES D-L PIC X(4).
       01  V-L    PIC S9(3)V9 SIGN LEADING.
       01  V-LX REDEFINES V-L PIC X(4).
       01  TAB-L.
           05  T-L  PIC S9(3)V9 SIGN LEADING OCCURS 2.
       01  TAB-LX REDEFINES TAB-L PIC X(8).
       01  S-LS    PIC S9(3)V9 SIGN LEADING SEPARATE.
       01  S-LSX REDEFINES S-LS PIC X(5).
       01  D-LS    PIC S9(3)V9 SIGN LEADING SEPARATE.
       01  D-LSX REDEFINES D-LS PIC X(5).
       01  V-LS    PIC S9(3)V9 SIGN LEADING SEPARATE.
       01  V-LSX REDEFINES V-LS PIC X(5).
       01  TAB-LS.
           05  T-LS  PIC S9(3)V9 SIGN LEADING SEPARATE OCCURS 2.
       01  TAB-LSX REDEFINES TAB-LS PIC X(10).
       01  S-TS    PIC S9(3)V9 SIGN TRAILING SEPARATE.
       01  S-TSX REDEFINES S-TS PIC X(5).
       01  D-TS    PIC S9(3)V9 SIGN TRAILING SEPARATE.
       01  D-TSX REDEFINES D-TS PIC X(5).
       01  V-TS    PIC S9(3)V9 SIGN TRAILING SEPARATE.
       01  V-TSX REDEFINES V-TS PIC X(5).
       01  TAB-TS.
           05  T-TS  PIC S9(3)V9 SIGN TRAILING SEPARATE OCCURS 2.
       01  TAB-TSX REDEFINES TAB-TS PIC X(10).
       01  S-T    PIC S9(3)V9 SIGN TRAILING.
       01  S-TX REDEFINES S-T PIC X(4).
       01  D-T    PIC S9(3)V9 SIGN TRAILING.
       01  D-TX REDEFINES D-T PIC X(4).
       01  V-T    PIC S9(3)V9 SIGN TRAILING.
       01  V-TX REDEFINES V-T PIC X(4).
       01  TAB-T.
           05  T-T  PIC S9(3)V9 SIGN TRAILING OCCURS 2.
       01  TAB-TX REDEFINES TAB-T PIC X(8).
       01  S-L1    PIC S9 SIGN LEADING.
       01  S-L1X REDEFINES S-L1 PIC X(1).
       01  D-L1    PIC S9 SIGN LEADING.
       01  D-L1X REDEFINES D-L1 PIC X(1).
       01  V-L1    PIC S9 SIGN LEADING.
       01  V-L1X REDEFINES V-L1 PIC X(1).
       01  TAB-L1.
           05  T-L1  PIC S9 SIGN LEADING OCCURS 2.
       01  TAB-L1X REDEFINES TAB-L1 PIC X(2).
       01  S-S1    PIC S9 SIGN LEADING SEPARATE.
       01  S-S1X REDEFINES S-S1 PIC X(2).
       01  D-S1    PIC S9 SIGN LEADING SEPARATE.
       01  D-S1X REDEFINES D-S1 PIC X(2).
       01  V-S1    PIC S9 SIGN LEADING SEPARATE.
       01  V-S1X REDEFINES V-S1 PIC X(2).
       01  TAB-S1.
           05  T-S1  PIC S9 SIGN LEADING SEPARATE OCCURS 2.
       01  TAB-S1X REDEFINES TAB-S1 PIC X(4).
       01  S-L18    PIC S9(16)V99 SIGN LEADING.
       01  S-L18X REDEFINES S-L18 PIC X(18).
       01  D-L18    PIC S9(16)V99 SIGN LEADING.
       01  D-L18X REDEFINES D-L18 PIC X(18).
       01  V-L18    PIC S9(16)V99 SIGN LEADING.
       01  V-L18X REDEFINES V-L18 PIC X(18).
       01  TAB-L18.
           05  T-L18  PIC S9(16)V99 SIGN LEADING OCCURS 2.
       01  TAB-L18X REDEFINES TAB-L18 PIC X(36).
       01  S-S18    PIC S9(17)V9 SIGN LEADING SEPARATE.
       01  S-S18X REDEFINES S-S18 PIC X(19).
       01  D-S18    PIC S9(17)V9 SIGN LEADING SEPARATE.
       01  D-S18X REDEFINES D-S18 PIC X(19).
       01  V-S18    PIC S9(17)V9 SIGN LEADING SEPARATE.
       01  V-S18X REDEFINES V-S18 PIC X(19).
       01  TAB-S18.
           05  T-S18  PIC S9(17)V9 SIGN LEADING SEPARATE OCCURS 2.
       01  TAB-S18X REDEFINES TAB-S18 PIC X(38).
       01  S-T18    PIC S9(18) SIGN TRAILING SEPARATE.
       01  S-T18X REDEFINES S-T18 PIC X(19).
       01  D-T18    PIC S9(18) SIGN TRAILING SEPARATE.
       01  D-T18X REDEFINES D-T18 PIC X(19).
       01  V-T18    PIC S9(18) SIGN TRAILING SEPARATE.
       01  V-T18X REDEFINES V-T18 PIC X(19).
       01  TAB-T18.
           05  T-T18  PIC S9(18) SIGN TRAILING SEPARATE OCCURS 2.
       01  TAB-T18X REDEFINES TAB-T18 PIC X(38).
       PROCEDURE DIVISION.
           MOVE "1234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "p234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "q000" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "p000" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "0000" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "y999" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "9999" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 1 TO SHOW
           PERFORM L-CASE
           MOVE "A234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE "{234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE " 234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE "12 4" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE "123A" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE ":234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE "z234" TO S-LX
           MOVE S-LX TO TAB-LX(1:4)
           MOVE 0 TO SHOW
           PERFORM L-CASE
           MOVE "+1234" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 1 TO SHOW
           PERFORM LS-CASE
           MOVE "-1234" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 1 TO SHOW
           PERFORM LS-CASE
           MOVE "-0000" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 1 TO SHOW
           PERFORM LS-CASE
           MOVE "+0000" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 1 TO SHOW
           PERFORM LS-CASE
           MOVE "-9999" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 1 TO SHOW
           PERFORM LS-CASE
           MOVE " 1234" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 0 TO SHOW
           PERFORM LS-CASE
           MOVE "*1234" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 0 TO SHOW
           PERFORM LS-CASE
           MOVE "+12 4" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 0 TO SHOW
           PERFORM LS-CASE
           MOVE "-123p" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 0 TO SHOW
           PERFORM LS-CASE
           MOVE "+A234" TO S-LSX
           MOVE S-LSX TO TAB-LSX(1:5)
           MOVE 0 TO SHOW
           PERFORM LS-CASE
           MOVE "1234+" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 1 TO SHOW
           PERFORM TS-CASE
           MOVE "1234-" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 1 TO SHOW
           PERFORM TS-CASE
           MOVE "0000-" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 1 TO SHOW
           PERFORM TS-CASE
           MOVE "0000+" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 1 TO SHOW
           PERFORM TS-CASE
           MOVE "9999-" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 1 TO SHOW
           PERFORM TS-CASE
           MOVE "1234 " TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 0 TO SHOW
           PERFORM TS-CASE
           MOVE "1234*" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 0 TO SHOW
           PERFORM TS-CASE
           MOVE "12 4-" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 0 TO SHOW
           PERFORM TS-CASE
           MOVE "p234+" TO S-TSX
           MOVE S-TSX TO TAB-TSX(1:5)
           MOVE 0 TO SHOW
           PERFORM TS-CASE
           MOVE "1234" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 1 TO SHOW
           PERFORM T-CASE
           MOVE "123t" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 1 TO SHOW
           PERFORM T-CASE
           MOVE "000p" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 1 TO SHOW
           PERFORM T-CASE
           MOVE "999y" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 1 TO SHOW
           PERFORM T-CASE
           MOVE "000}" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 0 TO SHOW
           PERFORM T-CASE
           MOVE "123D" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 0 TO SHOW
           PERFORM T-CASE
           MOVE "12 4" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 0 TO SHOW
           PERFORM T-CASE
           MOVE "1 3q" TO S-TX
           MOVE S-TX TO TAB-TX(1:4)
           MOVE 0 TO SHOW
           PERFORM T-CASE
           MOVE "7" TO S-L1X
           MOVE S-L1X TO TAB-L1X(1:1)
           MOVE 1 TO SHOW
           PERFORM L1-CASE
           MOVE "w" TO S-L1X
           MOVE S-L1X TO TAB-L1X(1:1)
           MOVE 1 TO SHOW
           PERFORM L1-CASE
           MOVE "p" TO S-L1X
           MOVE S-L1X TO TAB-L1X(1:1)
           MOVE 1 TO SHOW
           PERFORM L1-CASE
           MOVE " " TO S-L1X
           MOVE S-L1X TO TAB-L1X(1:1)
           MOVE 0 TO SHOW
           PERFORM L1-CASE
           MOVE "-7" TO S-S1X
           MOVE S-S1X TO TAB-S1X(1:2)
           MOVE 1 TO SHOW
           PERFORM S1-CASE
           MOVE "-0" TO S-S1X
           MOVE S-S1X TO TAB-S1X(1:2)
           MOVE 1 TO SHOW
           PERFORM S1-CASE
           MOVE "7+" TO S-S1X
           MOVE S-S1X TO TAB-S1X(1:2)
           MOVE 0 TO SHOW
           PERFORM S1-CASE
           MOVE "x23456789012345678" TO S-L18X
           MOVE S-L18X TO TAB-L18X(1:18)
           MOVE 1 TO SHOW
           PERFORM L18-CASE
           MOVE "123456789012345678" TO S-L18X
           MOVE S-L18X TO TAB-L18X(1:18)
           MOVE 1 TO SHOW
           PERFORM L18-CASE
           MOVE "p00000000000000000" TO S-L18X
           MOVE S-L18X TO TAB-L18X(1:18)
           MOVE 1 TO SHOW
           PERFORM L18-CASE
           MOVE "12345678901234567 " TO S-L18X
           MOVE S-L18X TO TAB-L18X(1:18)
           MOVE 0 TO SHOW
           PERFORM L18-CASE
           MOVE "1234567 9012345678" TO S-L18X
           MOVE S-L18X TO TAB-L18X(1:18)
           MOVE 0 TO SHOW
           PERFORM L18-CASE
           MOVE "-987654321098765432" TO S-S18X
           MOVE S-S18X TO TAB-S18X(1:19)
           MOVE 1 TO SHOW
           PERFORM S18-CASE
           MOVE "-000000000000000000" TO S-S18X
           MOVE S-S18X TO TAB-S18X(1:19)
           MOVE 1 TO SHOW
           PERFORM S18-CASE
           MOVE "+98765432109876543A" TO S-S18X
           MOVE S-S18X TO TAB-S18X(1:19)
           MOVE 0 TO SHOW
           PERFORM S18-CASE
           MOVE "987654321098765432-" TO S-T18X
           MOVE S-T18X TO TAB-T18X(1:19)
           MOVE 1 TO SHOW
           PERFORM T18-CASE
           MOVE "000000000000000000-" TO S-T18X
           MOVE S-T18X TO TAB-T18X(1:19)
           MOVE 1 TO SHOW
           PERFORM T18-CASE
           MOVE "98765432 098765432+" TO S-T18X
           MOVE S-T18X TO TAB-T18X(1:19)
           MOVE 0 TO SHOW
           PERFORM T18-CASE
           STOP RUN.
       L-CASE.
           MOVE S-L TO D-L
           MOVE T-L(K) TO V-L
           IF D-LX NOT = V-LX
               DISPLAY "L " S-LX " DIFF " D-LX " " V-LX
           ELSE IF SHOW = 1
               DISPLAY "L " S-LX " SAME " D-LX
           ELSE
               DISPLAY "L " S-LX " SAME"
           END-IF.
       LS-CASE.
           MOVE S-LS TO D-LS
           MOVE T-LS(K) TO V-LS
           IF D-LSX NOT = V-LSX
               DISPLAY "LS " S-LSX " DIFF " D-LSX " " V-LSX
           ELSE IF SHOW = 1
               DISPLAY "LS " S-LSX " SAME " D-LSX
           ELSE
               DISPLAY "LS " S-LSX " SAME"
           END-IF.
       TS-CASE.
           MOVE S-TS TO D-TS
           MOVE T-TS(K) TO V-TS
           IF D-TSX NOT = V-TSX
               DISPLAY "TS " S-TSX " DIFF " D-TSX " " V-TSX
           ELSE IF SHOW = 1
               DISPLAY "TS " S-TSX " SAME " D-TSX
           ELSE
               DISPLAY "TS " S-TSX " SAME"
           END-IF.
       T-CASE.
           MOVE S-T TO D-T
           MOVE T-T(K) TO V-T
           IF D-TX NOT = V-TX
               DISPLAY "T " S-TX " DIFF " D-TX " " V-TX
           ELSE IF SHOW = 1
               DISPLAY "T " S-TX " SAME " D-TX
           ELSE
               DISPLAY "T " S-TX " SAME"
           END-IF.
       L1-CASE.
           MOVE S-L1 TO D-L1
           MOVE T-L1(K) TO V-L1
           IF D-L1X NOT = V-L1X
               DISPLAY "L1 " S-L1X " DIFF " D-L1X " " V-L1X
           ELSE IF SHOW = 1
               DISPLAY "L1 " S-L1X " SAME " D-L1X
           ELSE
               DISPLAY "L1 " S-L1X " SAME"
           END-IF.
       S1-CASE.
           MOVE S-S1 TO D-S1
           MOVE T-S1(K) TO V-S1
           IF D-S1X NOT = V-S1X
               DISPLAY "S1 " S-S1X " DIFF " D-S1X " " V-S1X
           ELSE IF SHOW = 1
               DISPLAY "S1 " S-S1X " SAME " D-S1X
           ELSE
               DISPLAY "S1 " S-S1X " SAME"
           END-IF.
       L18-CASE.
           MOVE S-L18 TO D-L18
           MOVE T-L18(K) TO V-L18
           IF D-L18X NOT = V-L18X
               DISPLAY "L18 " S-L18X " DIFF " D-L18X " " V-L18X
           ELSE IF SHOW = 1
               DISPLAY "L18 " S-L18X " SAME " D-L18X
           ELSE
               DISPLAY "L18 " S-L18X " SAME"
           END-IF.
       S18-CASE.
           MOVE S-S18 TO D-S18
           MOVE T-S18(K) TO V-S18
           IF D-S18X NOT = V-S18X
               DISPLAY "S18 " S-S18X " DIFF " D-S18X " " V-S18X
           ELSE IF SHOW = 1
               DISPLAY "S18 " S-S18X " SAME " D-S18X
           ELSE
               DISPLAY "S18 " S-S18X " SAME"
           END-IF.
       T18-CASE.
           MOVE S-T18 TO D-T18
           MOVE T-T18(K) TO V-T18
           IF D-T18X NOT = V-T18X
               DISPLAY "T18 " S-T18X " DIFF " D-T18X " " V-T18X
           ELSE IF SHOW = 1
               DISPLAY "T18 " S-T18X " SAME " D-T18X
           ELSE
               DISPLAY "T18 " S-T18X " SAME"
           END-IF.
