#!/bin/bash
# Times the benchmark programs and the compile series, ours against cobc
# (when installed) and B01 against its hand-written C version.
# Figures are CPU seconds (user+sys of the child), the median of paired runs;
# the memory row is the peak resident size in KB.
#   bench/run.sh [-b BUILD_DIR] [-n RUNS] [-s "1000 10000 50000"] [-c CHAIN] [-q]
#                [-r "b03 b08"]
# -c sets the length of the AND/OR chain (the COPY chain is a fifth of it).
# -q skips the run benchmarks (compile series only), -r runs only the run
# benchmarks named; QMCOB_OPT passes extra options to qmcob (for example
# -O2).
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD="$HERE/../build"
RUNS=5
SIZES="1000 10000"
CHAIN=10000
QUICK=0
PROGRAMS="b01 b02 b03 b04 b05 b06 b07 b08 b09 b10 b11 b12 IDXOC1K RELOC1K IDXOI IDXMF8 NUMV100"
ONLY=0
while getopts "b:n:s:c:qr:" o; do
  case $o in
    b) BUILD=$OPTARG ;; n) RUNS=$OPTARG ;; s) SIZES=$OPTARG ;; c) CHAIN=$OPTARG ;;
    q) QUICK=1 ;; r) PROGRAMS=$OPTARG ONLY=1 ;;
    *) exit 2 ;;
  esac
done
BUILD=$(cd "$BUILD" && pwd) || exit 2
export QMCOB_HOME="$BUILD" LLVM_HOME=${LLVM_HOME:-/usr/lib/llvm-14}
export LD_LIBRARY_PATH="$BUILD/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
QMCOB="$BUILD/bin/qmcob"
NIST=${QMCOB_NIST_DIR:-$HERE/../../shared/nist}
HAVE_COBC=0; command -v cobc >/dev/null 2>&1 && HAVE_COBC=1
W=$(mktemp -d); trap 'rm -rf "$W"' EXIT
cd "$W" || exit 2

# CPU seconds of one run of the command line (its output discarded).
cpu() {
  /usr/bin/time -f "%U %S" -o "$W/t" "$@" >/dev/null 2>"$W/err" </dev/null ||
    { echo "failed: $*" >&2; cat "$W/err" >&2; echo 999; return; }
  awk '{ printf "%.3f\n", $1 + $2 }' "$W/t"
}
# Elapsed seconds of one run of the command line.
wall() {
  /usr/bin/time -f "%e" -o "$W/t" "$@" >/dev/null 2>"$W/err" </dev/null ||
    { echo "failed: $*" >&2; cat "$W/err" >&2; echo 999; return; }
  cat "$W/t"
}
# Peak resident memory in KB of one run of the command line.
rss() {
  /usr/bin/time -f "%M" -o "$W/t" "$@" >/dev/null 2>"$W/err" </dev/null ||
    { echo "failed: $*" >&2; cat "$W/err" >&2; echo 999999; return; }
  cat "$W/t"
}
MEASURE=cpu
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints one table row: NAME, then the medians of RUNS paired runs of the
# two command lines A and B (strings, evaluated), and B/A... as ours/peer.
# PREP, when set, is evaluated before each run (outside the measure).
row() {
  local name=$1 ours=$2 peer=$3 i
  : >"$W/a"; : >"$W/b"
  for ((i = 0; i < RUNS; i++)); do
    eval "${PREP:-}"
    eval "$MEASURE $ours" >>"$W/a"
    eval "${PREP:-}"
    [ -n "$peer" ] && eval "$MEASURE $peer" >>"$W/b"
  done
  local a b
  a=$(median <"$W/a")
  if [ -n "$peer" ]; then
    b=$(median <"$W/b")
    printf "%-28s %9s %9s %7s\n" "$name" "$a" "$b" \
      "$(awk -v a="$a" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')"
  else
    printf "%-28s %9s %9s %7s\n" "$name" "$a" "-" "-"
  fi
}

OPT=${QMCOB_OPT:-}
printf "%-28s %9s %9s %7s\n" "work" "ours" "peer" "ratio"
COBC=""
if [ $ONLY = 0 ]; then
  for n in $SIZES; do
    "$HERE/gen.sh" "$n" >"g$n.cbl"
    [ $HAVE_COBC = 1 ] && COBC="cobc -x -std=ibm -o g$n.peer g$n.cbl"
    row "compile ${n}-line program" "$QMCOB -x $OPT -o g$n g$n.cbl" "$COBC"
  done
  if [ -x "$NIST/prep" ] && "$NIST/prep" "$NIST/NC101A.CBL" nc101a.cbl; then
    [ $HAVE_COBC = 1 ] && COBC="cobc -x -std=ibm -o nc.peer nc101a.cbl"
    row "compile NC101A" "$QMCOB -x $OPT -o nc nc101a.cbl" "$COBC"
    row "compile -O2 NC101A" "$QMCOB -x -O2 -o nc nc101a.cbl" "$COBC"
  fi
  # The optimised compile series, against the peer's optimised compile.
  for n in $SIZES; do
    [ $HAVE_COBC = 1 ] && COBC="cobc -x -O2 -std=ibm -o g$n.peer g$n.cbl"
    row "compile -O2 ${n}-line" "$QMCOB -x -O2 -o g$n g$n.cbl" "$COBC"
  done
  # Long conditions and deep COPY nesting, each at one and two times a size:
  # the compile time should double, no more.
  for n in $CHAIN $((CHAIN * 2)); do
    "$HERE/chains.sh" and "$n" >"and$n.cbl"
    [ $HAVE_COBC = 1 ] && COBC="cobc -x -std=ibm -o and$n.peer and$n.cbl"
    row "compile ${n}-term AND/OR" "$QMCOB -x $OPT -o and$n and$n.cbl" "$COBC"
  done
  for n in $((CHAIN / 5)) $((CHAIN * 2 / 5)); do
    mkdir -p "copy$n" && (cd "copy$n" && "$HERE/chains.sh" copy "$n")
    # The compiler looks for members in the folder that PWD names.
    in="env -C copy$n PWD=$W/copy$n"
    [ $HAVE_COBC = 1 ] && COBC="$in cobc -x -std=ibm -o peer prog.cbl"
    row "compile ${n}-deep COPY" "$in $QMCOB -x $OPT -o prog prog.cbl" "$COBC"
  done
fi
[ $QUICK = 1 ] && exit 0
# The program B11PN that B11 calls with N arguments: it adds 1 to its
# first argument, or to a counter of its own.
callee() {
  local n=$1 k using="" link="" target=CNT
  for ((k = 1; k <= n; k++)); do
    using="$using L$k"
    link="$link       01  L$k         PIC S9(9) COMP-5."$'\n'
    target=L1
  done
  cat <<EOT
       IDENTIFICATION DIVISION.
       PROGRAM-ID. B11P$n.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CNT        PIC S9(9) COMP-5 VALUE 0.
       LINKAGE SECTION.
${link}       PROCEDURE DIVISION${using:+ USING$using}.
           ADD 1 TO $target
           GOBACK.
EOT
}
# Each program runs in a folder of its own: the file benchmark's files of
# the two compilers would otherwise meet.
mkdir -p o p
for b in $PROGRAMS; do
  "$QMCOB" -x $OPT -o "o/$b" "$HERE/$b.cbl" || { echo "$b: compile failed" >&2; continue; }
  # B11's programs are shared objects of their own, found on the search
  # path of each compiler's runtime.
  ours="env -C o ./$b"
  peer="env -C p ./$b"
  if [ $b = b11 ]; then
    mkdir -p o/so p/so
    for n in 0 1 2 3 4 5; do
      callee $n >"B11P$n.cbl"
      (cd o/so && "$QMCOB" $OPT "$W/B11P$n.cbl") || echo "B11P$n: compile failed" >&2
      [ $HAVE_COBC = 1 ] && cobc -m -std=ibm -o "p/so/B11P$n.so" "B11P$n.cbl"
    done
    ours="env -C o QMCOB_SO_PATH=$W/o/so ./$b"
    peer="env -C p COB_LIBRARY_PATH=$W/p/so ./$b"
  fi
  COBC=""
  if [ $HAVE_COBC = 1 ]; then
    cobc -x -std=ibm -o "p/$b" "$HERE/$b.cbl" && COBC=$peer
  fi
  # B08 loads its indexed file anew each time: emptying the file of the
  # run before is not what it measures; nor is it for IDXOC1K, RELOC1K,
  # IDXOI and IDXMF8 (eight files in turn), which open and close theirs in
  # a loop.
  prep=""
  case $b in b08) prep="rm -f o/$b.idx* p/$b.idx*" ;;
    IDXOC1K | RELOC1K | IDXOI | IDXMF8) prep="rm -f o/$b*.DAT* p/$b*.DAT*" ;; esac
  PREP=$prep row "run ${b^^}" "$ours" "$COBC"
  if [ $b = b03 ]; then
    MEASURE=rss row "memory (KB) B03" "env -C o ./$b" "$COBC"
  fi
  if [ $b = b03 ] || [ $b = b08 ] || [ $b = IDXOC1K ] || [ $b = RELOC1K ]; then
    PREP=$prep MEASURE=wall row "elapsed (s) ${b^^}" "env -C o ./$b" "$COBC"
  fi
done
if [[ " $PROGRAMS " == *" b01 "* ]] && command -v gcc >/dev/null 2>&1; then
  gcc -O2 -o p/b01c "$HERE/b01.c" && row "run B01 against C" "env -C o ./b01" "p/b01c"
fi
