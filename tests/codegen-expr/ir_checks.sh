#!/bin/sh
# Compiles COBOL programs with qmcbc and checks the IR of the program's
# function: every line of NAME.match (an extended regular expression) must
# match some line of it, no line of NAME.nomatch may match any.
# Usage: ir_checks.sh BUILD-TREE CASE-DIR
B=$1
F=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B"
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
DIS=/usr/lib/llvm-14/bin/llvm-dis
fail=0
for src in "$F"/*.cbl; do
  name=$(basename "$src" .cbl)
  if ! "$B/bin/qmcbc" -i "$src" -o "$W/$name.bc" >"$W/err" 2>&1; then
    echo "FAIL $name: does not compile"; cat "$W/err"; fail=1; continue
  fi
  "$DIS" "$W/$name.bc" -o "$W/$name.ll" || { fail=1; continue; }
  ok=1
  if [ -f "$F/$name.match" ]; then
    while IFS= read -r re; do
      [ -z "$re" ] && continue
      grep -Eq -- "$re" "$W/$name.ll" || { echo "FAIL $name: no line matches: $re"; ok=0; }
    done <"$F/$name.match"
  fi
  if [ -f "$F/$name.nomatch" ]; then
    while IFS= read -r re; do
      [ -z "$re" ] && continue
      grep -Eq -- "$re" "$W/$name.ll" && { echo "FAIL $name: a line matches: $re"; ok=0; }
    done <"$F/$name.nomatch"
  fi
  [ $ok = 1 ] && echo "ok   $name" || fail=1
done
exit $fail
