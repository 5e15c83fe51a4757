#!/bin/bash
# The page layout of the LINAGE reports of three programs.
# SQ201M, a LINAGE file of 66-line pages (10 lines at the top, a body of 50,
# 6 at the bottom): no line of it stands on a margin line; the line written
# AFTER ADVANCING PAGE stands on body line 1; DETAIL LINE 001 to 044 and the
# six FOOTING LINES that follow them stand on body lines 1 to 50 of one page.
# SQ208M and SQ210M change the data items of their LINAGE clauses between
# pages; each test's pages follow its LAST LINE marker as the program's
# comments say, by runs of printed lines and of blank lines between pages:
# each page takes the items' values of the moment it begins.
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

# The runs of printed lines (rN) and blank lines (bN) that follow each LAST
# LINE marker, as far as the lines are detail, footing or EOP lines; blank
# lines after the last of them do not count.
runs() {
  awk '
    function put(k, n) { if (n) sig = sig (sig == "" ? "" : " ") k n }
    function done() { if (on) { put("r", run); print sig }; on = 0 }
    /THIS IS THE LAST LINE IN THE PAGE BODY/ { done(); on = 1; sig = ""
                                               run = gap = 0; next }
    !on { next }
    /^ *$/ { if (run) { put("r", run); run = 0 }; ++gap; next }
    /THIS IS LINE [0-9]+ OF|THIS LINE WAS PRINTED FROM AN EOP/ {
      put("b", gap); gap = 0; ++run; next }
    { done() }
    END { done() }' "$1"
}
repeat() { local s= i; for ((i = 0; i < $2; ++i)); do s="$s${s:+ }$1"; done; echo "$s"; }
for p in SQ208M SQ210M; do
  mkdir "$p" && cd "$p" || exit 1
  "$2/prep" "$2/$p.CBL" $p.CBL || exit 1
  "$build/bin/qmcob" -x $p.CBL -o $p || { echo "FAIL: $p does not compile"; exit 1; }
  timeout 60 ./$p < /dev/null > run.log 2>&1 || { echo "FAIL: $p ends with $?"; cat run.log; exit 1; }
  cd ..
done
# SQ208M: pages of the values moved after OPEN; moved before an overflow;
# moved before a WRITE ADVANCING PAGE; LINAGE 1 with TOP 0; FOOTING 1 with
# BOTTOM 0; an overflow of a WRITE BEFORE and of a WRITE AFTER, each with
# END-OF-PAGE.
want208="r66 b1 r30 b3 r30
b2 r20 b4 r40 b3 r40 b3 r40
b2 r15 b9 r40 b3 r40 b3 r40
$(repeat r1 10 | sed 's/ / b2 /g')
b1 $(repeat r2 10 | sed 's/ / b1 /g')
b1 r40 b2 r21
r39 b2 r22"
# SQ210M: a first page of 20 detail lines, then pages of 30, each after 5
# lines at the top.
want210="b5 r20 b5 r30 b5 r30"
fail=0
for p in SQ208M SQ210M; do
  want=$([ $p = SQ208M ] && echo "$want208" || echo "$want210")
  got=$(runs $p/XFILE055)
  if [ "$got" != "$want" ]; then
    echo "FAIL: the pages of $p"; diff <(echo "$want") <(echo "$got"); fail=1
  else
    echo "ok   $p: each page as its LINAGE items were when it began"
  fi
done
exit $fail
