#!/bin/bash
# The CCVS-85 SM module (COPY and REPLACE) compiled directly and compiled
# from qmcbpp's expanded source: both give the same tally, program by
# program.
# sm.known names the programs whose expanded source cannot match, with the
# reason.
# usage: sm_through_qmcbpp.sh BUILD_DIR NIST_DIR
build=$1 nist=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$nist/run" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
nist=$(cd "$nist" && pwd)
work=$(mktemp -d /tmp/emitter-sm-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
export QMCOB_HOME="$build" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
printf '#!/bin/sh\nexec "%s/bin/qmcob" -x "$1" -o "$2"\n' "$build" >"$work/direct"
printf '#!/bin/sh\n"%s/bin/qmcbpp" -i "$1" -o "$1.cob" -copypath . &&\n  exec "%s/bin/qmcob" -x "$1.cob" -o "$2"\n' \
  "$build" "$build" >"$work/expanded"
chmod +x "$work/direct" "$work/expanded"
ulimit -f 524288
"$nist/run" "$work/direct" "$nist" "$work/d" SM >"$work/direct.out" 2>/dev/null
"$nist/run" "$work/expanded" "$nist" "$work/e" SM >"$work/expanded.out" 2>/dev/null
cat "$work/expanded.out"
# Programs that cannot run here at all (no report either way) prove nothing,
# so the module must report for at least one program.
grep -q " ran " "$work/direct.out" || { echo "FAIL: no SM program reports"; exit 1; }
# Program by program; the summary line follows from them.
fail=0
while read -r name rest; do
  [ "$name" = SUMMARY ] && continue
  got=$(grep "^$name " "$work/expanded.out")
  [ "$got" = "$name $rest" ] && continue
  if grep -q "^$name " "$here/sm.known"; then
    echo "known $name: $(grep "^$name " "$here/sm.known" | cut -d' ' -f2-)"
  else
    echo "FAIL $name: directly \"$rest\", through qmcbpp \"${got#$name }\""; fail=1
  fi
done <"$work/direct.out"
[ $fail = 0 ] && echo "ok   SM through qmcbpp"
exit $fail
