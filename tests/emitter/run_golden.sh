#!/bin/sh
# Writes each golden fixture through qmcbpp and compares the result byte for
# byte with the expected expanded source.
# Usage: run_golden.sh QMCBPP FIXTURE-DIR [NAME...]
# For each NAME.cbl (all of FIXTURE-DIR without names): qmcbpp -i NAME.cbl
# with the options of NAME.opts, when present, must end with status 0 and
# write exactly NAME.cobi.
unset QMCOB_HOME
P=$1
F=$2
shift 2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
[ $# -eq 0 ] && set -- $(cd "$F" && ls *.cbl | sed 's/\.cbl$//')
fail=0
for name in "$@"; do
  opts=
  [ -f "$F/$name.opts" ] && opts=$(cat "$F/$name.opts")
  if ! (cd "$F" && "$P" -i "$name.cbl" -o "$W/$name.cobi" $opts) >"$W/err" 2>&1; then
    echo "FAIL $name: qmcbpp fails"; cat "$W/err"; fail=1
  elif ! cmp -s "$F/$name.cobi" "$W/$name.cobi"; then
    echo "FAIL $name: output differs"; diff "$F/$name.cobi" "$W/$name.cobi" | head -30; fail=1
  else
    echo "ok   $name"
  fi
done
exit $fail
