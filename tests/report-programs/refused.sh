#!/bin/sh
# Compiles one report program per line of a table (statement of the report
# declarative | statement of the main paragraph M2 | diagnostic line): the
# compile must fail with that line, which names the source line, leave no
# program behind and tell no internal error.
# Usage: refused.sh BUILD-TREE TABLE
. "$(dirname "$0")/../common/suite_env.sh"
T=$2
passed=0 failed=0 n=0
grep -v '^#' "$T" | grep . >"$W/table"
while IFS= read -r line; do
  n=$((n + 1))
  decl=${line%% | *}
  rest=${line#* | }
  main=${rest%% | *}
  want=${rest#* | }
  cat >"$W/ref$n.cbl" <<COBOL
       IDENTIFICATION DIVISION.
       PROGRAM-ID. REF$n.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RPF ASSIGN TO "DRW".
           SELECT F ASSIGN TO "NOFILE.DAT" FILE STATUS IS FS.
       DATA DIVISION.
       FILE SECTION.
       FD RPF REPORT IS RPT.
       FD F.
       01 R PIC X(4).
       WORKING-STORAGE SECTION.
       01 I PIC 9(4) VALUE 0.
       01 FS PIC XX.
       REPORT SECTION.
       RD RPT.
       01 DL TYPE DETAIL LINE PLUS 1.
          05 COLUMN 1 PIC 9(4) SOURCE I.
       PROCEDURE DIVISION.
       DECLARATIVES.
       D-ERR SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON F.
       D-E.
           DISPLAY 'ERR ' FS.
       D-RW SECTION.
           USE BEFORE REPORTING DL.
       D-RW-P.
           $decl.
       END DECLARATIVES.
       MAIN-S SECTION.
       M1.
           OPEN OUTPUT RPF.
           INITIATE RPT.
           GENERATE DL.
           TERMINATE RPT.
           CLOSE RPF.
           STOP RUN.
       M2.
           $main.
       M3.
           DISPLAY 'M3'.
COBOL
  if (cd "$W" && "$B/bin/qmcob" -x --enable-rw "ref$n.cbl" -o "ref$n") \
      >"$W/log" 2>&1; then
    echo "FAIL $decl / $main: compiles"
    failed=$((failed + 1))
  elif [ -e "$W/ref$n" ] || grep -qiE "internal|assert|signal" "$W/log" ||
      ! grep -qxF -- "$want" "$W/log"; then
    echo "FAIL $decl / $main:"
    cat "$W/log"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done <"$W/table"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
