       IDENTIFICATION DIVISION.
       PROGRAM-ID. ACCTUPD.
      *----------------------------------------------------------------
      * Daily account posting, a batch job in one program:
      *   1. load the account master (MASTIN) into the indexed file
      *      ACCTMAST, keyed by account number;
      *   2. sort the day's transactions (TRANSIN) by branch, account,
      *      date and arrival order, dropping malformed records;
      *   3. apply each transaction to its account (READ by key, then
      *      REWRITE, or WRITE for a new account) and print the posting
      *      report (RPTOUT) with page headings, a total per account, a
      *      total per branch and the totals of the run;
      *   4. list the updated master in key order (MASTOUT).
      * Every file name is a DD name: DD_MASTIN=path and so on.
      *----------------------------------------------------------------
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MASTER-IN ASSIGN TO "MASTIN"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS WS-MASTIN-STATUS.
           SELECT TRANS-IN ASSIGN TO "TRANSIN"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS WS-TRANS-STATUS.
           SELECT ACCOUNTS ASSIGN TO "ACCTMAST"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS ACCT-NO
               FILE STATUS IS WS-ACCT-STATUS.
           SELECT SORT-WORK ASSIGN TO "SORTWK1".
           SELECT REPORT-OUT ASSIGN TO "RPTOUT"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS WS-RPT-STATUS.
           SELECT MASTER-OUT ASSIGN TO "MASTOUT"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS WS-MASTOUT-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  MASTER-IN.
       01  MI-REC.
           05  MI-ACCT-NO          PIC X(6).
           05  FILLER              PIC X.
           05  MI-BRANCH           PIC X(3).
           05  FILLER              PIC X.
           05  MI-NAME             PIC X(20).
           05  FILLER              PIC X.
           05  MI-BALANCE          PIC 9(7)V99.
       FD  TRANS-IN.
       01  TI-REC.
           05  TI-BRANCH           PIC X(3).
           05  FILLER              PIC X.
           05  TI-ACCT-NO          PIC X(6).
           05  FILLER              PIC X.
           05  TI-DATE             PIC 9(8).
           05  FILLER              PIC X.
           05  TI-TYPE             PIC X.
               88  TI-KNOWN-TYPE   VALUE "D" "W" "I" "N".
           05  FILLER              PIC X.
           05  TI-AMOUNT           PIC 9(7)V99.
           05  FILLER              PIC X.
           05  TI-NAME             PIC X(20).
       FD  ACCOUNTS.
       01  ACCT-REC.
           05  ACCT-NO             PIC X(6).
           05  ACCT-BRANCH         PIC X(3).
           05  ACCT-NAME           PIC X(20).
           05  ACCT-BALANCE        PIC S9(9)V99 COMP-3.
           05  ACCT-LAST-DATE      PIC 9(8).
           05  ACCT-POSTINGS       PIC S9(5) COMP-3.
       SD  SORT-WORK.
       01  SW-REC.
           05  SW-BRANCH           PIC X(3).
           05  SW-ACCT-NO          PIC X(6).
           05  SW-DATE             PIC 9(8).
           05  SW-SEQ              PIC 9(5).
           05  SW-TYPE             PIC X.
           05  SW-AMOUNT           PIC S9(7)V99 COMP-3.
           05  SW-NAME             PIC X(20).
       FD  REPORT-OUT.
       01  RPT-LINE                PIC X(90).
       FD  MASTER-OUT.
       01  MO-LINE                 PIC X(80).

       WORKING-STORAGE SECTION.
       01  WS-STATUSES.
           05  WS-MASTIN-STATUS    PIC XX.
           05  WS-TRANS-STATUS     PIC XX.
           05  WS-ACCT-STATUS      PIC XX.
               88  ACCT-OK         VALUE "00".
               88  ACCT-NOT-FOUND  VALUE "23".
           05  WS-RPT-STATUS       PIC XX.
           05  WS-MASTOUT-STATUS   PIC XX.
       01  WS-FLAGS.
           05  WS-EOF              PIC X.
               88  END-OF-FILE     VALUE "Y".
           05  WS-FIRST            PIC X VALUE "Y".
               88  FIRST-RECORD    VALUE "Y".
       01  WS-REMARK               PIC X(18).
       01  WS-FAILED-STEP          PIC X(30).

      * Interest is posted monthly at an annual rate.
       01  WS-ANNUAL-RATE          PIC V9999 COMP-3 VALUE .0275.
       01  WS-INTEREST             PIC S9(9)V99 COMP-3.
       01  WS-NEW-BALANCE          PIC S9(9)V99 COMP-3.
       01  WS-POSTED               PIC S9(9)V99 COMP-3.

       01  WS-COUNTS.
           05  WS-MASTER-COUNT     PIC S9(5) COMP-3 VALUE 0.
           05  WS-TRANS-READ       PIC S9(5) COMP-3 VALUE 0.
           05  WS-TRANS-BAD        PIC S9(5) COMP-3 VALUE 0.
           05  WS-SEQ              PIC 9(5) VALUE 0.
           05  WS-LISTED           PIC S9(5) COMP-3 VALUE 0.
           05  WS-LIST-TOTAL       PIC S9(11)V99 COMP-3 VALUE 0.

      * Totals of one account, one branch and the whole run.
       01  WS-PREV-BRANCH          PIC X(3).
       01  WS-PREV-ACCT            PIC X(6).
       01  WS-ACCT-TOTALS.
           05  WS-ACCT-NET         PIC S9(9)V99 COMP-3.
           05  WS-ACCT-COUNT       PIC S9(5) COMP-3.
       01  WS-TOTALS-TABLE.
           05  WS-TOTALS OCCURS 2 TIMES.
               10  T-DEPOSITS      PIC S9(11)V99 COMP-3.
               10  T-WITHDRAWALS   PIC S9(11)V99 COMP-3.
               10  T-INTEREST      PIC S9(11)V99 COMP-3.
               10  T-POSTED        PIC S9(5) COMP-3.
               10  T-REJECTED      PIC S9(5) COMP-3.
       01  BRANCH-LEVEL            PIC 9 VALUE 1.
       01  RUN-LEVEL               PIC 9 VALUE 2.
       01  WS-LEVEL                PIC 9.

      * Page control of the report.
       01  WS-PAGE                 PIC S9(3) COMP-3 VALUE 0.
       01  WS-LINE                 PIC S9(3) COMP-3 VALUE 99.
       01  WS-LINES-PER-PAGE       PIC S9(3) COMP-3 VALUE 24.
       01  WS-NEEDED               PIC S9(3) COMP-3.

       01  HEAD-1.
           05  FILLER              PIC X(10) VALUE "ACCTUPD".
           05  FILLER              PIC X(58)
               VALUE "FIRST NATIONAL SAVINGS - DAILY POSTING REPORT".
           05  FILLER              PIC X(5) VALUE "PAGE ".
           05  H1-PAGE             PIC ZZ9.
       01  HEAD-2.
           05  FILLER              PIC X(40)
               VALUE "BRANCH ACCOUNT  DATE       TYPE         ".
           05  FILLER              PIC X(40)
               VALUE "    AMOUNT      NEW BALANCE  REMARK".
       01  HEAD-3.
           05  FILLER              PIC X(40)
               VALUE "------ -------  ---------- --------     ".
           05  FILLER              PIC X(40)
               VALUE "----------  ---------------  ------".

       01  DETAIL-LINE.
           05  D-BRANCH            PIC X(3).
           05  FILLER              PIC X(4) VALUE SPACES.
           05  D-ACCT-NO           PIC X(6).
           05  FILLER              PIC X(3) VALUE SPACES.
           05  D-DATE              PIC 9999/99/99.
           05  FILLER              PIC X VALUE SPACE.
           05  D-TYPE              PIC X(10).
           05  FILLER              PIC X VALUE SPACE.
           05  D-AMOUNT            PIC ZZZ,ZZ9.99-.
           05  FILLER              PIC X(2) VALUE SPACES.
           05  D-BALANCE           PIC ZZZ,ZZZ,ZZ9.99-.
           05  FILLER              PIC X(2) VALUE SPACES.
           05  D-REMARK            PIC X(18).

       01  ACCT-TOTAL-LINE.
           05  FILLER              PIC X(16) VALUE SPACES.
           05  FILLER              PIC X(8) VALUE "ACCOUNT ".
           05  AT-ACCT-NO          PIC X(6).
           05  FILLER              PIC X(12) VALUE " NET CHANGE".
           05  AT-NET              PIC ZZZ,ZZ9.99-.
           05  FILLER              PIC X(3) VALUE SPACES.
           05  AT-COUNT            PIC ZZ9.
           05  FILLER              PIC X(9) VALUE " POSTINGS".

       01  TOTAL-HEAD-LINE.
           05  TH-TEXT             PIC X(17).
           05  TH-NAME             PIC X(3).
       01  TOTAL-AMOUNT-LINE.
           05  FILLER              PIC X(4) VALUE SPACES.
           05  TA-LABEL            PIC X(20).
           05  TA-AMOUNT           PIC ZZ,ZZZ,ZZZ,ZZ9.99-.
       01  TOTAL-COUNT-LINE.
           05  FILLER              PIC X(4) VALUE SPACES.
           05  TC-LABEL            PIC X(20).
           05  FILLER              PIC X(9) VALUE SPACES.
           05  TC-COUNT            PIC ZZ,ZZ9.

       01  MASTER-LINE.
           05  ML-ACCT-NO          PIC X(6).
           05  FILLER              PIC X VALUE SPACE.
           05  ML-BRANCH           PIC X(3).
           05  FILLER              PIC X VALUE SPACE.
           05  ML-NAME             PIC X(20).
           05  ML-BALANCE          PIC ZZZ,ZZZ,ZZ9.99-.
           05  FILLER              PIC X VALUE SPACE.
           05  ML-LAST-DATE        PIC 9999/99/99.
           05  ML-POSTINGS         PIC ZZZZ9.
       01  MASTER-TOTAL-LINE.
           05  FILLER              PIC X(11) VALUE "ACCOUNTS: ".
           05  MT-COUNT            PIC ZZZZ9.
           05  FILLER              PIC X(15) VALUE "   TOTAL:".
           05  MT-TOTAL            PIC ZZ,ZZZ,ZZZ,ZZ9.99-.

       01  SUMMARY-LINE.
           05  FILLER              PIC X(9) VALUE "ACCTUPD:".
           05  SL-LOADED           PIC ZZZZ9.
           05  FILLER              PIC X(18) VALUE " ACCOUNTS LOADED,".
           05  SL-READ             PIC ZZZZ9.
           05  FILLER              PIC X(20)
               VALUE " TRANSACTIONS READ,".
           05  SL-POSTED           PIC ZZZZ9.
           05  FILLER              PIC X(9) VALUE " POSTED,".
           05  SL-REJECTED         PIC ZZZZ9.
           05  FILLER              PIC X(9) VALUE " REJECTED".

       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM LOAD-MASTER
           SORT SORT-WORK
               ON ASCENDING KEY SW-BRANCH SW-ACCT-NO SW-DATE SW-SEQ
               INPUT PROCEDURE IS SELECT-TRANSACTIONS
               OUTPUT PROCEDURE IS POST-TRANSACTIONS
           PERFORM LIST-MASTER
           MOVE WS-MASTER-COUNT TO SL-LOADED
           MOVE WS-TRANS-READ TO SL-READ
           MOVE T-POSTED (RUN-LEVEL) TO SL-POSTED
           MOVE T-REJECTED (RUN-LEVEL) TO SL-REJECTED
           DISPLAY SUMMARY-LINE
           STOP RUN.

      *----------------------------------------------------------------
      * Step 1: the sequential master becomes the indexed master.
      *----------------------------------------------------------------
       LOAD-MASTER.
           OPEN INPUT MASTER-IN
           IF WS-MASTIN-STATUS NOT = "00"
               MOVE "OPEN MASTIN" TO WS-FAILED-STEP
               MOVE WS-MASTIN-STATUS TO WS-ACCT-STATUS
               PERFORM FILE-FAILURE
           END-IF
           OPEN OUTPUT ACCOUNTS
           IF NOT ACCT-OK
               MOVE "OPEN OUTPUT ACCTMAST" TO WS-FAILED-STEP
               PERFORM FILE-FAILURE
           END-IF
           MOVE "N" TO WS-EOF
           PERFORM UNTIL END-OF-FILE
               READ MASTER-IN
                   AT END SET END-OF-FILE TO TRUE
                   NOT AT END PERFORM LOAD-ONE-ACCOUNT
               END-READ
           END-PERFORM
           CLOSE MASTER-IN ACCOUNTS.

       LOAD-ONE-ACCOUNT.
           MOVE MI-ACCT-NO TO ACCT-NO
           MOVE MI-BRANCH TO ACCT-BRANCH
           MOVE MI-NAME TO ACCT-NAME
           MOVE MI-BALANCE TO ACCT-BALANCE
           MOVE ZERO TO ACCT-LAST-DATE ACCT-POSTINGS
           WRITE ACCT-REC
           IF NOT ACCT-OK
               MOVE "LOAD ACCTMAST" TO WS-FAILED-STEP
               PERFORM FILE-FAILURE
           END-IF
           ADD 1 TO WS-MASTER-COUNT.

      *----------------------------------------------------------------
      * Step 2: well-formed transactions go to the sort.
      *----------------------------------------------------------------
       SELECT-TRANSACTIONS.
           OPEN INPUT TRANS-IN
           IF WS-TRANS-STATUS NOT = "00"
               MOVE "OPEN TRANSIN" TO WS-FAILED-STEP
               MOVE WS-TRANS-STATUS TO WS-ACCT-STATUS
               PERFORM FILE-FAILURE
           END-IF
           MOVE "N" TO WS-EOF
           PERFORM UNTIL END-OF-FILE
               READ TRANS-IN
                   AT END SET END-OF-FILE TO TRUE
                   NOT AT END PERFORM RELEASE-TRANSACTION
               END-READ
           END-PERFORM
           CLOSE TRANS-IN.

       RELEASE-TRANSACTION.
           ADD 1 TO WS-TRANS-READ
           ADD 1 TO WS-SEQ
           IF TI-DATE NOT NUMERIC OR TI-AMOUNT NOT NUMERIC
              OR NOT TI-KNOWN-TYPE
               ADD 1 TO WS-TRANS-BAD
           ELSE
               MOVE TI-BRANCH TO SW-BRANCH
               MOVE TI-ACCT-NO TO SW-ACCT-NO
               MOVE TI-DATE TO SW-DATE
               MOVE WS-SEQ TO SW-SEQ
               MOVE TI-TYPE TO SW-TYPE
               MOVE TI-AMOUNT TO SW-AMOUNT
               MOVE TI-NAME TO SW-NAME
               RELEASE SW-REC
           END-IF.

      *----------------------------------------------------------------
      * Step 3: the sorted transactions update the master; the report
      * breaks on account and on branch.
      *----------------------------------------------------------------
       POST-TRANSACTIONS.
           OPEN I-O ACCOUNTS
           IF NOT ACCT-OK
               MOVE "OPEN I-O ACCTMAST" TO WS-FAILED-STEP
               PERFORM FILE-FAILURE
           END-IF
           OPEN OUTPUT REPORT-OUT
           INITIALIZE WS-TOTALS (BRANCH-LEVEL) WS-TOTALS (RUN-LEVEL)
           MOVE "N" TO WS-EOF
           PERFORM UNTIL END-OF-FILE
               RETURN SORT-WORK
                   AT END SET END-OF-FILE TO TRUE
                   NOT AT END PERFORM POST-ONE-TRANSACTION
               END-RETURN
           END-PERFORM
           IF NOT FIRST-RECORD
               PERFORM ACCOUNT-BREAK
               PERFORM BRANCH-BREAK
           END-IF
           PERFORM RUN-TOTALS
           CLOSE ACCOUNTS REPORT-OUT.

       POST-ONE-TRANSACTION.
           IF FIRST-RECORD
               MOVE "N" TO WS-FIRST
               MOVE SW-BRANCH TO WS-PREV-BRANCH
               MOVE SW-ACCT-NO TO WS-PREV-ACCT
               INITIALIZE WS-ACCT-TOTALS
           ELSE
               IF SW-BRANCH NOT = WS-PREV-BRANCH
                   PERFORM ACCOUNT-BREAK
                   PERFORM BRANCH-BREAK
               ELSE
                   IF SW-ACCT-NO NOT = WS-PREV-ACCT
                       PERFORM ACCOUNT-BREAK
                   END-IF
               END-IF
           END-IF
           MOVE SPACES TO WS-REMARK
           MOVE ZERO TO WS-POSTED
           MOVE SW-ACCT-NO TO ACCT-NO
           READ ACCOUNTS KEY IS ACCT-NO
           EVALUATE TRUE
               WHEN ACCT-OK
                   PERFORM APPLY-TO-ACCOUNT
               WHEN ACCT-NOT-FOUND AND SW-TYPE = "N"
                   PERFORM OPEN-ACCOUNT
               WHEN ACCT-NOT-FOUND
                   MOVE "NO SUCH ACCOUNT" TO WS-REMARK
               WHEN OTHER
                   MOVE "READ ACCTMAST" TO WS-FAILED-STEP
                   PERFORM FILE-FAILURE
           END-EVALUATE
           PERFORM PRINT-DETAIL.

       APPLY-TO-ACCOUNT.
           EVALUATE TRUE
               WHEN ACCT-BRANCH NOT = SW-BRANCH
                   MOVE "WRONG BRANCH" TO WS-REMARK
               WHEN SW-TYPE = "N"
                   MOVE "ACCOUNT EXISTS" TO WS-REMARK
               WHEN SW-TYPE = "D"
                   MOVE SW-AMOUNT TO WS-POSTED
               WHEN SW-TYPE = "W"
                   IF SW-AMOUNT > ACCT-BALANCE
                       MOVE "INSUFFICIENT FUNDS" TO WS-REMARK
                   ELSE
                       COMPUTE WS-POSTED = 0 - SW-AMOUNT
                   END-IF
               WHEN SW-TYPE = "I"
                   COMPUTE WS-INTEREST ROUNDED =
                       ACCT-BALANCE * WS-ANNUAL-RATE / 12
                   MOVE WS-INTEREST TO WS-POSTED
           END-EVALUATE
           IF WS-REMARK = SPACES
               ADD WS-POSTED TO ACCT-BALANCE
               MOVE SW-DATE TO ACCT-LAST-DATE
               ADD 1 TO ACCT-POSTINGS
               REWRITE ACCT-REC
               IF NOT ACCT-OK
                   MOVE "REWRITE ACCTMAST" TO WS-FAILED-STEP
                   PERFORM FILE-FAILURE
               END-IF
           END-IF.

       OPEN-ACCOUNT.
           MOVE SW-ACCT-NO TO ACCT-NO
           MOVE SW-BRANCH TO ACCT-BRANCH
           MOVE SW-NAME TO ACCT-NAME
           MOVE SW-AMOUNT TO ACCT-BALANCE WS-POSTED
           MOVE SW-DATE TO ACCT-LAST-DATE
           MOVE 1 TO ACCT-POSTINGS
           WRITE ACCT-REC
           IF NOT ACCT-OK
               MOVE "WRITE ACCTMAST" TO WS-FAILED-STEP
               PERFORM FILE-FAILURE
           END-IF
           MOVE "NEW ACCOUNT" TO WS-REMARK.

      * One detail line, and the transaction counted where it belongs.
       PRINT-DETAIL.
           MOVE SW-BRANCH TO D-BRANCH
           MOVE SW-ACCT-NO TO D-ACCT-NO
           MOVE SW-DATE TO D-DATE
           EVALUATE SW-TYPE
               WHEN "D" MOVE "DEPOSIT" TO D-TYPE
               WHEN "W" MOVE "WITHDRAWAL" TO D-TYPE
               WHEN "I" MOVE "INTEREST" TO D-TYPE
               WHEN "N" MOVE "OPENING" TO D-TYPE
           END-EVALUATE
           IF SW-TYPE = "I" AND WS-REMARK = SPACES
               MOVE WS-POSTED TO D-AMOUNT
           ELSE
               MOVE SW-AMOUNT TO D-AMOUNT
           END-IF
           IF ACCT-OK OR WS-REMARK = "NEW ACCOUNT"
               MOVE ACCT-BALANCE TO D-BALANCE
           ELSE
               MOVE ZERO TO D-BALANCE
           END-IF
           MOVE WS-REMARK TO D-REMARK
           IF WS-REMARK = SPACES OR "NEW ACCOUNT"
               ADD 1 TO T-POSTED (BRANCH-LEVEL) WS-ACCT-COUNT
               ADD WS-POSTED TO WS-ACCT-NET
               EVALUATE SW-TYPE
                   WHEN "W"
                       SUBTRACT WS-POSTED FROM T-WITHDRAWALS
                           (BRANCH-LEVEL)
                   WHEN "I"
                       ADD WS-POSTED TO T-INTEREST (BRANCH-LEVEL)
                   WHEN OTHER
                       ADD WS-POSTED TO T-DEPOSITS (BRANCH-LEVEL)
               END-EVALUATE
           ELSE
               ADD 1 TO T-REJECTED (BRANCH-LEVEL)
           END-IF
           MOVE 1 TO WS-NEEDED
           PERFORM ROOM-ON-PAGE
           WRITE RPT-LINE FROM DETAIL-LINE AFTER ADVANCING 1 LINE
           ADD 1 TO WS-LINE.

       ACCOUNT-BREAK.
           MOVE WS-PREV-ACCT TO AT-ACCT-NO
           MOVE WS-ACCT-NET TO AT-NET
           MOVE WS-ACCT-COUNT TO AT-COUNT
           MOVE 1 TO WS-NEEDED
           PERFORM ROOM-ON-PAGE
           WRITE RPT-LINE FROM ACCT-TOTAL-LINE AFTER ADVANCING 1 LINE
           ADD 1 TO WS-LINE
           MOVE SW-ACCT-NO TO WS-PREV-ACCT
           INITIALIZE WS-ACCT-TOTALS.

       BRANCH-BREAK.
           MOVE "TOTALS OF BRANCH " TO TH-TEXT
           MOVE WS-PREV-BRANCH TO TH-NAME
           MOVE BRANCH-LEVEL TO WS-LEVEL
           PERFORM PRINT-TOTALS
           ADD T-DEPOSITS (BRANCH-LEVEL) TO T-DEPOSITS (RUN-LEVEL)
           ADD T-WITHDRAWALS (BRANCH-LEVEL)
               TO T-WITHDRAWALS (RUN-LEVEL)
           ADD T-INTEREST (BRANCH-LEVEL) TO T-INTEREST (RUN-LEVEL)
           ADD T-POSTED (BRANCH-LEVEL) TO T-POSTED (RUN-LEVEL)
           ADD T-REJECTED (BRANCH-LEVEL) TO T-REJECTED (RUN-LEVEL)
           INITIALIZE WS-TOTALS (BRANCH-LEVEL)
           MOVE SW-BRANCH TO WS-PREV-BRANCH
           MOVE SW-ACCT-NO TO WS-PREV-ACCT
      * Each branch starts on a new page.
           MOVE 99 TO WS-LINE.

       RUN-TOTALS.
           MOVE "TOTALS OF THE RUN" TO TH-TEXT
           MOVE SPACES TO TH-NAME
           MOVE RUN-LEVEL TO WS-LEVEL
           PERFORM PRINT-TOTALS
           MOVE "TRANSACTIONS READ" TO TC-LABEL
           MOVE WS-TRANS-READ TO TC-COUNT
           WRITE RPT-LINE FROM TOTAL-COUNT-LINE AFTER ADVANCING 1 LINE
           MOVE "MALFORMED, DROPPED" TO TC-LABEL
           MOVE WS-TRANS-BAD TO TC-COUNT
           WRITE RPT-LINE FROM TOTAL-COUNT-LINE AFTER ADVANCING 1 LINE.

      * The totals block of a branch or of the run (WS-LEVEL).
       PRINT-TOTALS.
           MOVE 9 TO WS-NEEDED
           PERFORM ROOM-ON-PAGE
           WRITE RPT-LINE FROM TOTAL-HEAD-LINE AFTER ADVANCING 2 LINES
           MOVE "DEPOSITS" TO TA-LABEL
           MOVE T-DEPOSITS (WS-LEVEL) TO TA-AMOUNT
           WRITE RPT-LINE FROM TOTAL-AMOUNT-LINE AFTER ADVANCING 1 LINE
           MOVE "WITHDRAWALS" TO TA-LABEL
           MOVE T-WITHDRAWALS (WS-LEVEL) TO TA-AMOUNT
           WRITE RPT-LINE FROM TOTAL-AMOUNT-LINE AFTER ADVANCING 1 LINE
           MOVE "INTEREST" TO TA-LABEL
           MOVE T-INTEREST (WS-LEVEL) TO TA-AMOUNT
           WRITE RPT-LINE FROM TOTAL-AMOUNT-LINE AFTER ADVANCING 1 LINE
           MOVE "NET CHANGE" TO TA-LABEL
           COMPUTE TA-AMOUNT = T-DEPOSITS (WS-LEVEL)
               - T-WITHDRAWALS (WS-LEVEL) + T-INTEREST (WS-LEVEL)
           WRITE RPT-LINE FROM TOTAL-AMOUNT-LINE AFTER ADVANCING 1 LINE
           MOVE "POSTED" TO TC-LABEL
           MOVE T-POSTED (WS-LEVEL) TO TC-COUNT
           WRITE RPT-LINE FROM TOTAL-COUNT-LINE AFTER ADVANCING 1 LINE
           MOVE "REJECTED" TO TC-LABEL
           MOVE T-REJECTED (WS-LEVEL) TO TC-COUNT
           WRITE RPT-LINE FROM TOTAL-COUNT-LINE AFTER ADVANCING 1 LINE
           ADD 8 TO WS-LINE.

      * Starts a new page when WS-NEEDED lines do not fit on this one.
       ROOM-ON-PAGE.
           IF WS-LINE + WS-NEEDED > WS-LINES-PER-PAGE
               ADD 1 TO WS-PAGE
               MOVE WS-PAGE TO H1-PAGE
               WRITE RPT-LINE FROM HEAD-1 AFTER ADVANCING PAGE
               WRITE RPT-LINE FROM HEAD-2 AFTER ADVANCING 2 LINES
               WRITE RPT-LINE FROM HEAD-3 AFTER ADVANCING 1 LINE
               MOVE SPACES TO RPT-LINE
               WRITE RPT-LINE AFTER ADVANCING 1 LINE
               MOVE 5 TO WS-LINE
           END-IF.

      *----------------------------------------------------------------
      * Step 4: the updated master in key order.
      *----------------------------------------------------------------
       LIST-MASTER.
           OPEN INPUT ACCOUNTS
           IF NOT ACCT-OK
               MOVE "OPEN INPUT ACCTMAST" TO WS-FAILED-STEP
               PERFORM FILE-FAILURE
           END-IF
           OPEN OUTPUT MASTER-OUT
           MOVE LOW-VALUES TO ACCT-NO
           START ACCOUNTS KEY IS NOT LESS THAN ACCT-NO
           MOVE "N" TO WS-EOF
           PERFORM UNTIL END-OF-FILE
               READ ACCOUNTS NEXT RECORD
                   AT END SET END-OF-FILE TO TRUE
                   NOT AT END PERFORM LIST-ONE-ACCOUNT
               END-READ
           END-PERFORM
           MOVE WS-LISTED TO MT-COUNT
           MOVE WS-LIST-TOTAL TO MT-TOTAL
           WRITE MO-LINE FROM MASTER-TOTAL-LINE
           CLOSE ACCOUNTS MASTER-OUT.

       LIST-ONE-ACCOUNT.
           MOVE ACCT-NO TO ML-ACCT-NO
           MOVE ACCT-BRANCH TO ML-BRANCH
           MOVE ACCT-NAME TO ML-NAME
           MOVE ACCT-BALANCE TO ML-BALANCE
           MOVE ACCT-LAST-DATE TO ML-LAST-DATE
           MOVE ACCT-POSTINGS TO ML-POSTINGS
           WRITE MO-LINE FROM MASTER-LINE
           ADD 1 TO WS-LISTED
           ADD ACCT-BALANCE TO WS-LIST-TOTAL.

      * A file that fails where the job cannot go on: say which and
      * end with a non-zero return code.
       FILE-FAILURE.
           DISPLAY "ACCTUPD: FILE STATUS " WS-ACCT-STATUS " AT "
               WS-FAILED-STEP
           MOVE 16 TO RETURN-CODE
           STOP RUN.
