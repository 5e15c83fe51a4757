#!/bin/sh
# Values past 32 bits that place data or count (subscripts,
# reference-modification starts and lengths, also under LENGTH OF,
# DEPENDING ON values, POINTER items, PERFORM TIMES counts, unsigned items
# past 2**63): runs the programs of subwrap/ once per line of
# subwrap/cases.txt, built with and without --check-index (or the one
# build the line names). Each run's standard output, status and whole
# standard error must be the ones the line gives: a value out of range by
# its whole value ends the run with one index line naming that value,
# never reaching an element that 32 bits would wrap it to.
# Usage: check_subwrap.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2/subwrap" && pwd)
export TMPDIR="$W"
tab=$(printf '\t')
for v in plain checked; do
  opts=
  [ $v = checked ] && opts=--check-index
  for p in $(cd "$D" && ls *.cbl | sed 's/\.cbl$//'); do
    if ! (cd "$W" && "$B/bin/qmcob" -x $opts "$D/$p.cbl" -o "$W/$p-$v") >"$W/cerr" 2>&1; then
      echo "FAIL: $p.cbl does not compile ($v)"; cat "$W/cerr"; exit 1
    fi
  done
done
fail=0
while IFS='|' read -r prog input out err only; do
  case "$prog" in ''|'#'*) continue ;; esac
  printf '%s' "$out" | tr '/' '\n' >"$W/want.out"
  [ -n "$out" ] && echo >>"$W/want.out"
  : >"$W/want.err"
  [ -n "$err" ] && printf '%s\n' "$err" | sed "s/\\\\t/$tab/g" >"$W/want.err"
  status=0
  [ -n "$err" ] && status=255
  for v in ${only:-plain checked}; do
    if [ "$input" = - ]; then
      timeout 20 "$W/$prog-$v" </dev/null >"$W/out" 2>"$W/err"
    else
      echo "$input" | tr '/' '\n' | timeout 20 "$W/$prog-$v" >"$W/out" 2>"$W/err"
    fi
    rc=$?
    what="$prog $input ($v)"
    if [ $rc != $status ]; then
      echo "FAIL $what: status $rc, expected $status"; cat "$W/err"; fail=1
    elif ! cmp -s "$W/out" "$W/want.out"; then
      echo "FAIL $what: standard output differs"; diff "$W/want.out" "$W/out"; fail=1
    elif ! cmp -s "$W/err" "$W/want.err"; then
      echo "FAIL $what: standard error differs"; diff "$W/want.err" "$W/err"; fail=1
    else
      echo "ok   $what"
    fi
  done
done <"$D/cases.txt"
exit $fail
