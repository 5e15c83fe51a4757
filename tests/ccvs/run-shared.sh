#!/bin/bash
# Runs the CCVS-85 programs of several modules in ONE folder, one after
# another in file-name order, as a batch job runs them: each program finds
# the files the programs before it left (an indexed file made with other
# keys, a relative file of another size, ...). The programs are compiled
# first, each in a folder of its own and several at once, as run-module.sh
# compiles them; then run-module.sh judges each module's results against
# its record (fewer tests passed, a report lost, an end with 255 where the
# record has none, an unexplained crash or hang fail the run).
# usage: run-shared.sh BUILD_DIR NIST_DIR MODULE...
[ $# -ge 3 ] || { echo "usage: run-shared.sh BUILD_DIR NIST_DIR MODULE..."; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$2/run" ] && [ -x "$2/prep" ] || { echo "no CCVS-85 programs at $2"; exit 77; }
build=$(cd "$1" && pwd) || exit 2
nist=$(cd "$2" && pwd)
shift 2
work=$(mktemp -d /tmp/ccvs-shared-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out" "$work/shared"

export CCVS_COMPILER=qmcob CCVS_BUILD="$build" CCVS_NIST="$nist"
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
progs=$(cd "$nist" && for m in "$@"; do ls "$m"*.CBL 2>/dev/null; done |
        LC_ALL=C sort | sed 's/\.CBL$//')
[ -n "$progs" ] || { echo "no programs of $* at $nist"; exit 77; }

# Compiles one program in its own folder as the shared runner does;
# leaves the executable there or nothing.
compile_one() {
  local b=$1 d="$work/out/$1"
  mkdir -p "$d" && "$nist/prep" "$nist/$b.CBL" "$d/$b.CBL" || return
  cp "$nist"/*.CPY "$d/" 2>/dev/null
  (cd "$d" && CCVS_HOOKS="$here/${b:0:2}" timeout 60 "$here/compile.sh" \
     "$b.CBL" "./$b" > compile.log 2>&1) || rm -f "$d/$b"
}
export -f compile_one
export work nist here
echo "$progs" | xargs -P 4 -I{} bash -c 'compile_one {}'

# No file grows past 256 MB (as in run-module.sh): a write loop that never
# ends is stopped instead of filling the disk.
ulimit -f 524288
for b in $progs; do
  m=${b:0:2}
  if [ ! -x "$work/out/$b/$b" ]; then
    echo "$b compile-failed" >> "$work/$m.result"
    continue
  fi
  (cd "$work/shared" && timeout 20 "$work/out/$b/$b" < /dev/null > "$work/out/$b/run.log" 2>&1)
  rc=$?
  # Each program writes its report into XFILE055 of the folder; it is taken
  # away so that the next program's missing report is not read as its own.
  rep=$(cat "$work/shared/XFILE055" 2>/dev/null)
  rm -f "$work/shared/XFILE055"
  ex=$(echo "$rep" | grep -o "[0-9]* OF *[0-9]*  TESTS WERE EXECUTED SUCCESSFULLY" | head -1)
  if [ -n "$ex" ]; then
    p=$(echo "$ex" | awk '{print $1+0}'); t=$(echo "$ex" | awk '{print $3+0}')
    fl=$(echo "$rep" | grep -o "[0-9NO]* *TEST(S) FAILED" | head -1 | awk '{print ($1=="NO")?0:$1+0}')
    echo "$b ran $p/$t failed=$fl rc=$rc"
  else
    echo "$b noreport rc=$rc"
  fi >> "$work/$m.result"
done
# The print files of programs that never end are large: they go first.
rm -rf "$work/shared"

# shared.record holds each program's result as last recorded in one folder
# (QMCOB_CCVS_RECORD=update writes it anew). It differs from the modules'
# records only where a program needs a folder of its own: those that expect
# a file not to be there yet (OPEN of an OPTIONAL file giving 05, OPEN I-O
# or EXTEND of an absent file) pass fewer tests in one folder, with cobc as
# with ours (IX111A, IX216A to IX218A, SQ129A, SQ130A, SQ141A, SQ142A,
# SQ225A), and those that read the files a program before them leaves do
# better (IX102A, IX202A, RL102A, ...).
record="$here/shared.record"
if [ "$QMCOB_CCVS_RECORD" = update ]; then
  for m in "$@"; do cat "$work/$m.result"; done > "$record"
  echo "record written: $record"
fi
bad=0
for m in "$@"; do
  [ -f "$work/$m.result" ] || continue
  echo "== $m, run in one folder with the programs of $*"
  awk -v m="$m" 'index($1, m) == 1' "$record" > "$work/$m.record"
  CCVS_RESULTS="$work/$m.result" CCVS_LOGS="$work/out" CCVS_RECORD="$work/$m.record" \
    bash "$here/run-module.sh" "$build" "$nist" "$m" || bad=1
done
exit $bad
