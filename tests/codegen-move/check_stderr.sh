#!/bin/sh
# Runs the fixture programs that have a NAME.err file and checks that every
# line of it appears in what the program writes to standard error (the
# run-time warnings, the console); NAME.in is the standard input.
# Usage: check_stderr.sh BUILD-TREE FIXTURE-DIR
B=$(cd "$1" && pwd)
F=$(cd "$2" && pwd)
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fail=0
for want in "$F"/*.err; do
  name=$(basename "$want" .err)
  opts=
  [ -f "$F/$name.opts" ] && opts=$(cat "$F/$name.opts")
  if ! (cd "$W" && "$B/bin/qmcob" -x $opts "$F/$name.cbl" -o "$W/$name") >"$W/cerr" 2>&1; then
    echo "FAIL $name: does not compile"; cat "$W/cerr"; fail=1; continue
  fi
  input=/dev/null
  [ -f "$F/$name.in" ] && input="$F/$name.in"
  (cd "$W" && "$W/$name" <"$input" >/dev/null 2>"$W/$name.stderr")
  missing=0
  while IFS= read -r line; do
    grep -Fxq -- "$line" "$W/$name.stderr" || { echo "FAIL $name: no line '$line'"; missing=1; }
  done <"$want"
  [ $missing -eq 0 ] && [ "$(grep -c . "$W/$name.stderr")" -lt "$(grep -c . "$want")" ] && missing=1 && echo "FAIL $name: fewer warnings than expected"
  [ $missing -eq 0 ] && echo "ok   $name" || { cat "$W/$name.stderr"; fail=1; }
done
exit $fail
