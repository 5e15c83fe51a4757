#!/bin/bash
# The page layout of the report of SQ201M, a LINAGE file of 66-line pages
# (10 lines at the top, a body of 50, 6 at the bottom): no line of it stands
# on a margin line; the line written AFTER ADVANCING PAGE stands on body
# line 1; DETAIL LINE 001 to 044 and the six FOOTING LINES that follow them
# stand on body lines 1 to 50 of one page.
# usage: print-layout.sh BUILD_DIR NIST_DIR
[ $# -eq 2 ] || { echo "usage: print-layout.sh BUILD_DIR NIST_DIR"; exit 2; }
[ -x "$2/prep" ] || { echo "no CCVS-85 programs at $2"; exit 77; }
build=$(cd "$1" && pwd) || exit 2
work=$(mktemp -d /tmp/ccvs-layout-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
export QMCOB_HOME="$build" LLVM_HOME=${LLVM_HOME:-/usr/lib/llvm-14}
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
cd "$work" || exit 1
"$2/prep" "$2/SQ201M.CBL" SQ201M.CBL || exit 1
"$build/bin/qmcob" -x SQ201M.CBL -o SQ201M || { echo "FAIL: SQ201M does not compile"; exit 1; }
ulimit -f 524288
timeout 60 ./SQ201M < /dev/null > run.log 2>&1 || { echo "FAIL: SQ201M ends with $?"; cat run.log; exit 1; }
awk '
  function bad(msg) { print "FAIL: " msg; failed = 1 }
  { page = int((NR - 1) / 66) + 1; line = (NR - 1) % 66 + 1 }
  /\f/ { bad("a form feed on line " NR) }
  /[^ ]/ && (line <= 10 || line > 60) {
    bad("page " page " line " line " is a margin line: " substr($0, 1, 60))
  }
  /WRITTEN BY A WRITE ADVANCING PAGE/ {
    ++adv
    if (line != 11) bad("the AFTER ADVANCING PAGE line on page line " line)
  }
  # The first run of detail lines and the footing lines after it.
  /THIS IS LINE 001 OF 132 DETAIL LINES/ && !first { first = NR }
  first && NR >= first && NR < first + 50 {
    want = NR - first < 44 ? sprintf("LINE %03d OF 132 DETAIL", NR - first + 1) \
                            : sprintf("LINE %03d OF 6 FOOTING", NR - first - 43)
    if (index($0, want) == 0) bad("line " NR " lacks " want)
    if (line != NR - first + 11) bad(want " on page line " line)
  }
  END {
    if (!adv) bad("no AFTER ADVANCING PAGE line")
    if (!first) bad("no detail lines")
    exit failed
  }' XFILE055 || exit 1
echo "ok   SQ201M: $(wc -l < XFILE055) lines, every line in a page body"
