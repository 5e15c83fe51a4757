       IDENTIFICATION DIVISION.
       PROGRAM-ID. ABNDSIG.
      * Writes three records to a line sequential file and three to an
      * indexed file, then ends by what the first line of standard input
      * names: STACK runs a CALL that recurses without end, LOOP goes on
      * writing (showing ACK and the number of each record written to
      * both) until it is killed, any other name is a signal that the C
      * routine RAISESIG raises. What was written must be in both files
      * afterwards.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT LS ASSIGN TO LSOUT ORGANIZATION LINE SEQUENTIAL.
           SELECT IX ASSIGN TO IXOUT ORGANIZATION INDEXED
             ACCESS SEQUENTIAL RECORD KEY IX-K FILE STATUS FS.
       DATA DIVISION.
       FILE SECTION.
       FD LS.
       01 LS-REC PIC X(20).
       FD IX.
       01 IX-REC.
          05 IX-K PIC 9(4).
          05 IX-D PIC X(16).
       WORKING-STORAGE SECTION.
       01 FS PIC XX.
       01 MODE-IN PIC X(8).
       01 I PIC 9(4).
       PROCEDURE DIVISION.
           ACCEPT MODE-IN
           OPEN OUTPUT LS IX
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
             MOVE SPACES TO LS-REC
             STRING 'RECORD ' I DELIMITED BY SIZE INTO LS-REC
             WRITE LS-REC
             MOVE I TO IX-K MOVE LS-REC TO IX-D
             WRITE IX-REC
           END-PERFORM
           DISPLAY 'WRITTEN ' FS
           EVALUATE MODE-IN
           WHEN 'STACK'
             CALL 'DEEP'
           WHEN 'LOOP'
             PERFORM VARYING I FROM 4 BY 1 UNTIL I > 9000
               MOVE SPACES TO LS-REC
               STRING 'RECORD ' I DELIMITED BY SIZE INTO LS-REC
               WRITE LS-REC
               MOVE I TO IX-K MOVE LS-REC TO IX-D
               WRITE IX-REC
               DISPLAY 'ACK ' I
             END-PERFORM
             PERFORM UNTIL I = 0
               CONTINUE
             END-PERFORM
           WHEN OTHER
             CALL 'RAISESIG' USING MODE-IN
           END-EVALUATE
           DISPLAY 'NOT REACHED'
           STOP RUN.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP RECURSIVE.
       DATA DIVISION.
       LOCAL-STORAGE SECTION.
       01 PAD PIC X(64).
       PROCEDURE DIVISION.
           CALL 'DEEP'
           GOBACK.
       END PROGRAM DEEP.
       END PROGRAM ABNDSIG.
