#!/bin/bash
# Every CCVS-85 program that compiles directly survives qmcbpp (RW programs
# with --enable-rw, SM programs with their copybooks). A program whose
# expanded source holds the tokens of its prepared source, in kind, text and
# begin line and column (runs of blanks and line ends inside a token's text
# count as one blank), is the same program. One whose tokens differ (the SM
# module's copybooks and replacements, a position the parser gives another
# way) is compiled from its expanded source in a folder without copybooks,
# and both builds must print the same and leave the same files.
# roundtrip.known names the programs whose expanded source cannot match,
# with the reason.
# usage: nist_roundtrip.sh BUILD_DIR NIST_DIR
build=$1 nist=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$nist/prep" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
nist=$(cd "$nist" && pwd)
build=$(cd "$build" && pwd)
work=$(mktemp -d /tmp/emitter-rt-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
export build nist work
export QMCOB_HOME="$build" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

# Builds and runs one program in its folder: its output and the files it
# leaves, as one listing.
built_run() {
  (cd "$1" && timeout 60 "$build/bin/qmcob" -x $3 "$2" -o prog >compile.log 2>&1) ||
    return 1
  (cd "$1" && ulimit -f 524288 && timeout 20 ./prog </dev/null >run.out 2>&1)
  echo "status $?" >>"$1/run.out"
  (cd "$1" && for f in *; do
     case $f in "$2"|prog|compile.log|*.CPY) continue ;; esac
     echo "== $f"; cat "$f"
   done) >"$1.listing"
}

one() {
  n=$(basename "$1" .CBL)
  d="$work/$n"
  mkdir -p "$d/src" "$d/exp"
  cd "$d/src" && "$nist/prep" "$1" "$n.CBL"
  opts= dopts= copy=
  case $n in RW*) opts=--enable-rw dopts=--report-writer ;; esac
  case $n in SM*) cp "$nist"/*.CPY . && copy="-copypath ." ;; esac
  if ! "$build/bin/qmcbpp" -i "$n.CBL" -o "../exp/$n.cob" $opts $copy >/dev/null 2>&1; then
    if built_run "$d/src" "$n.CBL" "$opts"; then
      echo "differ $n qmcbpp refuses it"
    else
      echo "nocompile $n"
    fi
    rm -rf "$d"
    return 0
  fi
  norm() { "$build/bin/scanner_dump" $dopts --upper --positions "$1" | tr -s ' \n' ' '; }
  if [ -z "$copy" ] && [ "$(norm "$n.CBL")" = "$(norm "../exp/$n.cob")" ]; then
    echo "same $n"
  elif ! built_run "$d/src" "$n.CBL" "$opts"; then
    echo "nocompile $n"
  elif ! built_run "$d/exp" "$n.cob" "$opts"; then
    echo "differ $n the expanded source does not compile"
  elif cmp -s "$d/src.listing" "$d/exp.listing"; then
    echo "ran-same $n"
  else
    echo "differ $n the expanded source runs otherwise"
  fi
  rm -rf "$d"
}
export -f one built_run
ls "$nist"/*.CBL | xargs -P 6 -I{} bash -c 'one {}' >"$work/result"
same=$(grep -c '^same' "$work/result")
ran=$(grep -c '^ran-same' "$work/result")
echo "programs written back with the same tokens: $same"
echo "programs whose expanded source builds and runs the same: $ran"
echo "programs that do not compile directly (not judged):" \
  $(awk '$1 == "nocompile" { print $2 }' "$work/result" | sort)
fail=0
while read -r state n why; do
  [ "$state" = differ ] || continue
  if grep -q "^$n " "$here/roundtrip.known"; then
    echo "known $n: $(grep "^$n " "$here/roundtrip.known" | cut -d' ' -f2-)"
  else
    echo "FAIL $n: $why"; fail=1
  fi
done < <(sort "$work/result")
[ "$same" -gt 0 ] || { echo "FAIL: no program was written back"; fail=1; }
grep -q '^ran-same SM' "$work/result" || { echo "FAIL: no SM program runs the same"; fail=1; }
exit $fail
