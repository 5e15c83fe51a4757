#!/bin/sh
# Runs bounds/bounds.cbl once per line of bounds/cases.txt, built with and
# without --check-index. With the option an out-of-range case ends with 255
# and its message on the standard error stream; without it a case ends
# normally and the items around the record addressed are intact (or, for a
# reference that reaches a neighbour inside its record, as the case's line
# says), or, where the reference would leave its record, ends with 255 and
# its message.
# Usage: check_bounds.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2/bounds" && pwd)
intact="BEFORE PADPAD AFTER UAFTR MAFTR TAFTR BAFTR"
for v in plain checked; do
  opts=
  [ $v = checked ] && opts=--check-index
  if ! (cd "$W" && "$B/bin/qmcob" -x $opts "$D/bounds.cbl" -o "$W/$v") >"$W/cerr" 2>&1; then
    echo "FAIL: bounds.cbl does not compile ($v)"; cat "$W/cerr"; exit 1
  fi
done
fail=0
# Runs case $1 by the program $2 and judges it by the message $3: none, a
# normal end with the neighbours intact, or as $4 gives them; else status
# 255 and the message, and no second index line (the end is reported once).
judge() {
  printf '%s\n' "$1" | timeout 20 "$W/$2" >"$W/out" 2>"$W/err"
  rc=$?
  if [ -z "$3" ]; then
    last=$(tail -n 1 "$W/out")
    if [ $rc -ne 0 ] || [ "$last" != "${4:-$intact}" ]; then
      echo "FAIL case $1 ($2): status $rc, last line '$last'"
      cat "$W/err"; return 1
    fi
  elif [ $rc -ne 255 ] || ! grep -Fxq -- "$3" "$W/err" ||
       [ "$(grep -c "'s index is over" "$W/err")" -gt 1 ] ||
       grep -Fq -- "$intact" "$W/out"; then
    echo "FAIL case $1 ($2): status $rc, expected 255 and '$3'"
    cat "$W/err"; return 1
  fi
  return 0
}
while IFS='|' read -r n msg plainmsg plainlast; do
  case "$n" in ''|'#'*) continue ;; esac
  bad=0
  judge "$n" plain "$plainmsg" "$plainlast" || bad=1
  judge "$n" checked "$msg" || bad=1
  if [ $bad -eq 0 ]; then echo "ok   case $n"; else fail=1; fi
done <"$D/cases.txt"
exit $fail
