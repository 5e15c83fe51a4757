#!/bin/sh
# Runs bounds/bounds.cbl once per line of bounds/cases.txt, built with and
# without --check-index. With the option an out-of-range case ends with 255
# and its message on the standard error stream; without it every case ends
# normally and the items around the one addressed are intact.
# Usage: check_bounds.sh BUILD-TREE SOURCE-DIR
B=$(cd "$1" && pwd)
D=$(cd "$2/bounds" && pwd)
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
intact="BEFORE PADPAD AFTER UAFTR MAFTR TAFTR BAFTR"
for v in plain checked; do
  opts=
  [ $v = checked ] && opts=--check-index
  if ! (cd "$W" && "$B/bin/qmcob" -x $opts "$D/bounds.cbl" -o "$W/$v") >"$W/cerr" 2>&1; then
    echo "FAIL: bounds.cbl does not compile ($v)"; cat "$W/cerr"; exit 1
  fi
done
fail=0
while IFS='|' read -r n msg; do
  case "$n" in ''|'#'*) continue ;; esac
  bad=0
  printf '%s\n' "$n" | timeout 20 "$W/plain" >"$W/out" 2>"$W/err"
  rc=$?
  last=$(tail -n 1 "$W/out")
  if [ $rc -ne 0 ] || [ "$last" != "$intact" ]; then
    echo "FAIL case $n without the option: status $rc, last line '$last'"
    cat "$W/err"; bad=1
  fi
  printf '%s\n' "$n" | timeout 20 "$W/checked" >"$W/out" 2>"$W/err"
  rc=$?
  if [ -z "$msg" ]; then
    last=$(tail -n 1 "$W/out")
    if [ $rc -ne 0 ] || [ "$last" != "$intact" ]; then
      echo "FAIL case $n with the option: status $rc, last line '$last'"
      cat "$W/err"; bad=1
    fi
  elif [ $rc -ne 255 ] || ! grep -Fxq -- "$msg" "$W/err" ||
       grep -Fq -- "$intact" "$W/out"; then
    echo "FAIL case $n with the option: status $rc, expected 255 and '$msg'"
    cat "$W/err"; bad=1
  fi
  if [ $bad -eq 0 ]; then echo "ok   case $n"; else fail=1; fi
done <"$D/cases.txt"
exit $fail
