       IDENTIFICATION DIVISION.
       PROGRAM-ID. SRCHKEYS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DTBL.
          05 DENTRY OCCURS 6 TIMES DESCENDING KEY DKEY INDEXED BY DX.
             10 DKEY PIC 99.
       01 MTBL.
          05 MENTRY OCCURS 6 TIMES ASCENDING KEY MA DESCENDING KEY MB
                INDEXED BY MX.
             10 MA PIC 9.
             10 MB PIC 9.
       01 VTBL.
          05 VENTRY OCCURS 1 TO 9 TIMES DEPENDING ON VCOUNT
                ASCENDING KEY VKEY INDEXED BY VX.
             10 VKEY PIC 99.
       01 VCOUNT PIC 9 VALUE 4.
       01 N PIC 99 VALUE 0.
       01 W PIC 9(4) VALUE 0.
       01 WANT PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE "605040302010" TO DTBL.
           MOVE "191817292827" TO MTBL.
           MOVE "11223344" TO VTBL.
           PERFORM VARYING N FROM 5 BY 10 UNTIL N > 65
               MOVE N TO WANT
               PERFORM FIND-DESC
           END-PERFORM.
           SEARCH ALL MENTRY
               AT END DISPLAY "NOT SHOWN"
               WHEN MA(MX) = 1 AND MB(MX) = 7
                   SET W TO MX
                   DISPLAY "MIXED 1 7 AT " W
           END-SEARCH.
           SEARCH ALL MENTRY
               AT END DISPLAY "NOT SHOWN"
               WHEN MA(MX) = 2 AND MB(MX) = 9
                   SET W TO MX
                   DISPLAY "MIXED 2 9 AT " W
           END-SEARCH.
           SEARCH ALL MENTRY
               AT END DISPLAY "MIXED 2 6 NOT FOUND"
               WHEN MA(MX) = 2 AND MB(MX) = 6
                   DISPLAY "NOT SHOWN"
           END-SEARCH.
           SEARCH ALL VENTRY
               AT END DISPLAY "NOT SHOWN"
               WHEN VKEY(VX) = 44
                   SET W TO VX
                   DISPLAY "VARIABLE 44 AT " W
           END-SEARCH.
           MOVE 0 TO VCOUNT.
           SEARCH ALL VENTRY
               AT END DISPLAY "EMPTY TABLE AT END"
               WHEN VKEY(VX) = 11
                   DISPLAY "NOT SHOWN"
           END-SEARCH.
           STOP RUN.
       FIND-DESC.
           SEARCH ALL DENTRY
               AT END DISPLAY "DESC " WANT " NOT FOUND"
               WHEN DKEY(DX) = WANT
                   SET W TO DX
                   DISPLAY "DESC " WANT " AT " W
           END-SEARCH.
           ADD 5 TO WANT.
           SEARCH ALL DENTRY
               AT END DISPLAY "DESC " WANT " NOT FOUND"
               WHEN DKEY(DX) = WANT
                   SET W TO DX
                   DISPLAY "DESC " WANT " AT " W
           END-SEARCH.
