#!/bin/sh
# A program written by qmcbpp with the EBCDIC collating sequence compares by
# EBCDIC when compiled ("a" < "A"), and by ASCII without the option; also
# when its identification division holds comment paragraphs.
# Usage: collseq_run.sh BUILD-TREE
B=$1
. "$(dirname "$0")/suite_home.sh"
cat >"$W/order.cbl" <<'COBOL'
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEQORDER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LOW-A            PIC X VALUE "a".
       PROCEDURE DIVISION.
           IF LOW-A < "A"
               DISPLAY "EBCDIC"
           ELSE
               DISPLAY "ASCII"
           END-IF.
           STOP RUN.
COBOL
for case in "--collating-seq-ebcdic EBCDIC" " ASCII"; do
  opt=${case% *} want=${case##* }
  (cd "$W" && "$B/bin/qmcbpp" -i order.cbl -o order.cob $opt &&
    "$B/bin/qmcob" -x order.cob -o order) >"$W/err" 2>&1 ||
    { bad "($opt): does not build"; cat "$W/err"; continue; }
  got=$(cd "$W" && ./order)
  [ "$got" = "$want" ] || bad "($opt): prints $got, expected $want"
done
# Programs with comment paragraphs (AUTHOR, INSTALLATION) in the
# identification division, with and without an environment division: the
# generated lines follow the paragraphs and the program compares by EBCDIC.
G=$(cd "$(dirname "$0")/golden" && pwd)
for name in collauth collseq_authors collseq_authenv; do
  (cd "$W" && "$B/bin/qmcbpp" -i "$G/$name.cbl" -o $name.cob --collating-seq-ebcdic &&
    "$B/bin/qmcob" -x $name.cob -o $name) >"$W/err" 2>&1 ||
    { bad "$name: does not build"; cat "$W/err"; continue; }
  got=$(cd "$W" && ./$name)
  [ "$got" = "EBCDIC-ORDER" ] || bad "$name: prints $got, expected EBCDIC-ORDER"
done
[ $fail = 0 ] && echo "ok   collating sequence of the expanded source"
exit $fail
