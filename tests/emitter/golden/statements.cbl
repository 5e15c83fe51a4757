       IDENTIFICATION DIVISION.
       PROGRAM-ID. STMTS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IX-FILE ASSIGN TO IXDD
               ORGANIZATION INDEXED ACCESS DYNAMIC
               RECORD KEY IS IX-KEY.
           SELECT SQ-FILE ASSIGN TO SQDD.
           SELECT SORT-FILE ASSIGN TO SORTWK.
           SELECT OUT-FILE ASSIGN TO OUTDD.
       DATA DIVISION.
       FILE SECTION.
       FD  IX-FILE.
       01  IX-REC.
           05  IX-KEY       PIC X(4).
           05  IX-DATA      PIC X(16).
       FD  SQ-FILE.
       01  SQ-REC           PIC X(20).
       SD  SORT-FILE.
       01  SORT-REC.
           05  S-KEY1       PIC X(4).
           05  S-KEY2       PIC X(4).
           05  FILLER       PIC X(12).
       FD  OUT-FILE.
       01  OUT-REC          PIC X(20).
       WORKING-STORAGE SECTION.
       01  GRP-A.
           05  F1           PIC 9(4).
           05  F2           PIC X(4).
       01  GRP-B.
           05  F1           PIC 9(4).
           05  F2           PIC X(4).
       01  N1               PIC 9(4) VALUE 1.
       01  N2               PIC 9(4) VALUE 2.
       01  N3               PIC 9(4).
       01  I                PIC 9(4).
       01  J                PIC 9(4).
       01  CNT              PIC 9(4).
       01  PTR              PIC 9(4) VALUE 1.
       01  TXT              PIC X(20) VALUE "A,B C".
       01  P1               PIC X(5).
       01  P2               PIC X(5).
       01  D1               PIC X.
       01  TBL.
           05  T-ENT OCCURS 10 ASCENDING KEY T-KEY INDEXED BY TX.
               10  T-KEY    PIC 9(4).
       01  FLAG             PIC X.
           88  FLAG-ON      VALUE "Y".
       01  ADDR             USAGE POINTER.
       01  XML-OUT          PIC X(200).
       01  XML-LEN          PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
           IF N1 = 1 THEN
               DISPLAY "ONE"
           ELSE
               DISPLAY "OTHER"
           END-IF
           IF FLAG-ON OR NOT N2 > 1 AND (N1 < 2 OR N3 = 0)
               CONTINUE.
           INITIALIZE GRP-A GRP-B REPLACING NUMERIC DATA BY ZERO
           INSPECT TXT TALLYING CNT FOR ALL "A" BEFORE INITIAL ","
           INSPECT TXT REPLACING ALL "," BY " " AFTER INITIAL "A"
           INSPECT TXT CONVERTING "ABC" TO "XYZ"
           MOVE CORRESPONDING GRP-A TO GRP-B
           MOVE N1 TO N2 N3
           MULTIPLY N1 BY N2 GIVING N3 ROUNDED
           SUBTRACT CORRESPONDING GRP-A FROM GRP-B
           SUBTRACT N1 FROM N2 GIVING N3
           OPEN INPUT IX-FILE OUTPUT OUT-FILE I-O SQ-FILE
           PERFORM SUB-PARA THRU SUB-EXIT
           PERFORM SUB-PARA 3 TIMES
           PERFORM SUB-PARA WITH TEST AFTER UNTIL N1 > 5
           PERFORM SUB-PARA VARYING I FROM 1 BY 1 UNTIL I > 3
               AFTER J FROM 1 BY 2 UNTIL J > 5
           PERFORM UNTIL N1 > 10
               ADD 1 TO N1
           END-PERFORM
           READ IX-FILE INTO SQ-REC KEY IS IX-KEY
               INVALID KEY DISPLAY "NO KEY"
           END-READ
           READ SQ-FILE NEXT RECORD AT END CONTINUE END-READ
           REWRITE IX-REC FROM SQ-REC INVALID KEY CONTINUE
           END-REWRITE
           SEARCH ALL T-ENT WHEN T-KEY (TX) = N1 DISPLAY "FOUND"
           END-SEARCH
           SET TX TO 1
           SET TX UP BY 2
           SET FLAG-ON TO TRUE
           SET ADDR TO NULL
           SORT SORT-FILE ON ASCENDING KEY S-KEY1 S-KEY2
               WITH DUPLICATES IN ORDER
               USING SQ-FILE GIVING OUT-FILE
           MERGE SORT-FILE ON DESCENDING KEY S-KEY1
               USING SQ-FILE IX-FILE
               OUTPUT PROCEDURE IS SUB-PARA THRU SUB-EXIT
           START IX-FILE KEY IS NOT LESS THAN IX-KEY
               INVALID KEY DISPLAY "NO START"
           END-START
           STRING P1 DELIMITED BY "," P2 DELIMITED BY SIZE
               INTO TXT WITH POINTER PTR
               ON OVERFLOW DISPLAY "OVERFLOW"
           END-STRING
           UNSTRING TXT DELIMITED BY "," OR ALL " "
               INTO P1 DELIMITER IN D1 COUNT IN CNT P2
               WITH POINTER PTR TALLYING IN CNT
               NOT ON OVERFLOW CONTINUE
           END-UNSTRING
           WRITE OUT-REC FROM SQ-REC AFTER ADVANCING 2 LINES
           WRITE OUT-REC BEFORE ADVANCING PAGE
           XML GENERATE XML-OUT FROM GRP-A COUNT IN XML-LEN
               ON EXCEPTION DISPLAY "XML ERROR"
           END-XML
           XML PARSE XML-OUT PROCESSING PROCEDURE IS SUB-PARA
               THRU SUB-EXIT
           END-XML
           READY TRACE
           RESET TRACE
           STOP "PAUSE"
           STOP RUN.
       SUB-PARA.
           RELEASE SORT-REC FROM SQ-REC
           RETURN SORT-FILE INTO SQ-REC AT END CONTINUE END-RETURN.
       SUB-EXIT.
           EXIT.
