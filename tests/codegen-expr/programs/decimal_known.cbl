       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECKNOWN.
      * A packed or zoned item stored and read again in the statements
      * that follow, with writes between them by other names and paths:
      * every read must see the item as it stands.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  P          PIC S9(5)V99 COMP-3 VALUE 1.50.
       01  Z          PIC S9(7)           VALUE 12.
       01  Q          PIC S9(3)     COMP-3 VALUE 0.
       01  REC.
           05  RP     PIC S9(5)     COMP-3 VALUE 0.
           05  RZ     PIC 9(4)            VALUE 0.
       01  REC-X REDEFINES REC PIC X(7).
       01  ZX         PIC 9(4)            VALUE 0.
       01  ZX-X REDEFINES ZX PIC X(4).
       01  T.
           05  TE     PIC S9(5) COMP-3 OCCURS 3.
       01  K          PIC 9 VALUE 1.
       01  B          PIC S9(18) COMP-5 VALUE 0.
       01  N          PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-1.
           ADD 1 TO P
           IF P > 2 DISPLAY "P " P END-IF
      * A size error keeps the item; its phrase stores another value.
           MOVE 990 TO Q
           ADD 20 TO Q ON SIZE ERROR MOVE 7 TO Q END-ADD
           IF Q = 7 DISPLAY "Q SIZE " Q ELSE DISPLAY "Q BAD " Q END-IF
           ADD 1 TO Q NOT ON SIZE ERROR ADD 100 TO Q END-ADD
           IF Q > 100 DISPLAY "Q NOT SIZE " Q END-IF
      * Writes through the record and through reference modification.
           COMPUTE RZ = 1234
           MOVE "0000000" TO REC-X
           IF RZ = 0 DISPLAY "RZ ZERO" ELSE DISPLAY "RZ " RZ END-IF
           COMPUTE ZX = 4321
           MOVE "9" TO ZX-X(1:1)
           COMPUTE B = ZX + 0
           DISPLAY "ZX " B
           COMPUTE ZX = 1111
           MOVE ZX-X TO ZX-X
           MOVE "7777" TO ZX-X
           IF ZX = 7777 DISPLAY "ZX 7777" ELSE DISPLAY "ZX " ZX END-IF
      * A paragraph performed between the store and the read.
           COMPUTE Z = 5
           PERFORM SET-Z
           IF Z = 99 DISPLAY "Z PERFORMED" ELSE DISPLAY "Z " Z END-IF
      * Table elements by a subscript.
           COMPUTE TE(1) = 11
           COMPUTE TE(K) = 22
           IF TE(1) = 22 DISPLAY "TE " TE(1) END-IF
      * A value the runtime stores (beyond 64 bits while scaled).
           MOVE 999999999999999999 TO B
           COMPUTE P = B
           IF P = 99999.99 DISPLAY "P WIDE " P ELSE DISPLAY "P " P
           END-IF
      * The value read twice in one statement and across a GO TO target.
           COMPUTE Z = 40
           COMPUTE Z = Z + Z
           GO TO NEXT-1.
       NEXT-1.
           IF Z = 80 DISPLAY "Z 80" ELSE DISPLAY "Z " Z END-IF
           ADD 1 TO N
           COMPUTE Z = 3.
       NEXT-2.
           IF Z = 3 DISPLAY "Z 3" ELSE DISPLAY "Z " Z END-IF
           COMPUTE Z = Z + 1
           IF N < 3 ADD 1 TO N GO TO NEXT-2 END-IF
           DISPLAY "Z END " Z
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
               COMPUTE Z = Z * 2
               IF Z > 20 DISPLAY "Z LOOP " Z END-IF
           END-PERFORM
           STOP RUN.
       SET-Z.
           MOVE 99 TO Z.
