#!/bin/sh
# The CCVS-85 report writer programs compile to verified modules.
# Usage: ccvs_compile.sh BUILD-TREE NIST-DIR
B=$1
N=$2
[ -x "$N/prep" ] || { echo "no CCVS-85 suite at $N"; exit 77; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B"
fail=0
for p in RW101A RW102A RW103A RW104A; do
  "$N/prep" "$N/$p.CBL" "$W/$p.CBL"
  if "$B/bin/qmcbc" -i "$W/$p.CBL" -o "$W/$p.bc" --enable-rw -x >"$W/err" 2>&1 &&
     [ -s "$W/$p.bc" ]; then
    echo "ok   $p"
  else
    echo "FAIL $p"; cat "$W/err"; fail=1
  fi
done
exit $fail
