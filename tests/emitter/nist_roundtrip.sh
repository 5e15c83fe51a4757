#!/bin/bash
# Every CCVS-85 program that the parser accepts survives qmcbpp: the tokens
# of the expanded source are the tokens of the prepared source, in kind,
# text and begin line and column (runs of blanks and line ends inside a
# token's text count as one blank). The SM module (COPY and REPLACE) is left to its own run, since its
# expanded sources hold the copybooks' tokens. roundtrip.known names the programs
# whose tree lacks words of the source, with the reason.
# usage: nist_roundtrip.sh BUILD_DIR NIST_DIR
build=$1 nist=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$nist/prep" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
nist=$(cd "$nist" && pwd)
work=$(mktemp -d /tmp/emitter-rt-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
export build nist work

one() {
  n=$(basename "$1" .CBL)
  case $n in SM*) return 0 ;; esac
  cd "$work" && "$nist/prep" "$1" "$n.CBL"
  opts= dopts=
  case $n in RW*) opts=--enable-rw dopts=--report-writer ;; esac
  "$build/bin/qmcbpp" -i "$n.CBL" -o "$n.cobi" $opts >/dev/null 2>&1 ||
    { echo "noparse $n"; return 0; }
  norm() { "$build/bin/scanner_dump" $dopts --upper --positions "$1" | tr -s ' \n' ' '; }
  if [ "$(norm "$n.CBL")" = "$(norm "$n.cobi")" ]; then
    echo "same $n"
  else
    echo "differ $n"
  fi
}
export -f one
ls "$nist"/*.CBL | xargs -P 4 -I{} bash -c 'one {}' >"$work/result"
same=$(grep -c '^same' "$work/result")
echo "programs written back with the same tokens: $same"
fail=0
for n in $(awk '$1 == "differ" { print $2 }' "$work/result" | sort); do
  if grep -q "^$n " "$here/roundtrip.known"; then
    echo "known $n: $(grep "^$n " "$here/roundtrip.known" | cut -d' ' -f2-)"
  else
    echo "FAIL $n: the expanded source holds other tokens"; fail=1
  fi
done
[ "$same" -gt 0 ] || { echo "FAIL: no program was written back"; fail=1; }
exit $fail
