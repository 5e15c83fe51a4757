      * BY CONTENT of a group, of an item inside it, of a table element
      * and of a reference modification: the called program sees each as
      * named and its changes stay in its copies.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLCONT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A.
          05 B.
             10 CC    PIC X VALUE 'C'.
             10 CE    PIC X VALUE 'D'.
          05 D        PIC 9 VALUE 1.
       01 T.
          05 TE       PIC X(3) OCCURS 3.
       01 S           PIC 9 VALUE 2.
       PROCEDURE DIVISION.
           MOVE "ONE" TO TE(1)
           MOVE "TWO" TO TE(2)
           MOVE "SIX" TO TE(3)
           CALL 'SUBC' USING BY REFERENCE A BY CONTENT B CC
           CALL 'SUBC' USING A BY CONTENT TE(S) TE(3)(2:1)
           DISPLAY "AFTER " A " " T
           STOP RUN.
       END PROGRAM CALLCONT.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SUBC.
       DATA DIVISION.
       LINKAGE SECTION.
       01 LA          PIC X(3).
       01 LB          PIC X(2).
       01 LC          PIC X.
       PROCEDURE DIVISION USING LA LB LC.
           DISPLAY "GOT " LA " " LB " " LC
           MOVE "ZZ" TO LB
           MOVE "Y" TO LC
           GOBACK.
       END PROGRAM SUBC.
