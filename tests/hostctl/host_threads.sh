#!/bin/sh
# IGYCRCTL called from 2 and 4 threads at once, three calls each, on a short
# source: every call gives rc=0, no signal, no heap message, and the record
# file that the calls wrote in turn holds the source's records whole.
# Usage: host_threads.sh BIN-DIR FIXTURE-DIR
B=$1
F=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset SYSPGM SYSADATA
export DD_SYSPGM="$F/records.cbl" DD_SYSADATA="$W/threads.adata"
fail=0
for n in 2 4; do
  for round in 1 2 3; do
    rm -f "$DD_SYSADATA"
    (cd "$W" && timeout 60 "$B/hostctl_threads" $n 3) >"$W/out" 2>"$W/err"
    rc=$?
    ok=$(grep -c '^T[0-9]* rc=0$' "$W/out")
    if [ $rc -ne 0 ] || [ "$ok" -ne $((3 * n)) ] || [ -s "$W/err" ]; then
      echo "FAIL threads=$n round $round: status $rc, $ok of $((3 * n)) calls rc=0"
      head -3 "$W/err"
      fail=1
      continue
    fi
    "$B/adata_dump" "$DD_SYSADATA" >"$W/dump" 2>&1 &&
      cmp -s "$F/records.adata.txt" "$W/dump" ||
      { echo "FAIL threads=$n round $round: the records differ"; fail=1; }
  done
done
[ $fail = 0 ] && echo "ok   IGYCRCTL from several threads"
exit $fail
