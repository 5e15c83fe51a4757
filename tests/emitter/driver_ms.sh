#!/bin/sh
# The driver's preprocess phase through qmcbpp and the source converter.
# Usage: driver_ms.sh BUILD-TREE HELLO-SOURCE
# `qmcob -ms` builds the example program through the converter and it prints
# what the direct build prints; a program with EXEC SQL fails in the
# compiler with its message.
B=$1
HELLO=$2
. "$(dirname "$0")/suite_home.sh"

cp "$HELLO" "$W/hello.cbl"
(cd "$W" && "$B/bin/qmcob" -x hello.cbl -o direct) >"$W/err" 2>&1 ||
  { bad "direct build"; cat "$W/err"; }
(cd "$W" && "$B/bin/qmcob" -ms hello.cbl -x -o hello) >"$W/err" 2>&1 ||
  { bad "build through -ms"; cat "$W/err"; }
(cd "$W" && ./direct >direct.out 2>&1; ./hello >hello.out 2>&1)
[ -s "$W/direct.out" ] && cmp -s "$W/direct.out" "$W/hello.out" ||
  bad "-ms: the program prints something else"

cat >"$W/sql.cbl" <<'COBOL'
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SQLPROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC X.
       PROCEDURE DIVISION.
           EXEC SQL SELECT 1 INTO :X FROM T END-EXEC.
           STOP RUN.
COBOL
(cd "$W" && "$B/bin/qmcob" -ms sql.cbl -x -o sql) >"$W/out" 2>"$W/err"
rc=$?
[ "$rc" = 255 ] || bad "EXEC SQL: status $rc, expected 255"
grep -Fxq "[ERROR] Sourcecode contains 'EXEC STATEMENT'. Please precompile the sourcecode first!" "$W/err" ||
  { bad "EXEC SQL: no compiler message"; cat "$W/err"; }
grep -Fxq "compile failed " "$W/err" || bad "EXEC SQL: no driver message"

[ $fail = 0 ] && echo "ok   qmcob -ms"
exit $fail
