#!/bin/sh
# Programs that write three records to a line sequential file and three to
# an indexed file, then end abnormally, one way per line of abend/ends.txt.
# After every end both files hold the three records (IXCOUNT counts the
# indexed ones), standard output is "WRITTEN 00" alone, the status is the
# one the table gives and standard error holds the line it gives.
# A kill is sent as soon as "WRITTEN 00" is shown, well before the file
# handler's timer would have written the records by itself. LOOP: a
# writer killed with SIGTERM while it writes keeps every record it
# acknowledged, whole, in both files, and shows each acknowledgement once;
# one sent SIGSEGV while it writes leaves files that read back. PIPEW:
# DISPLAY into a pipe whose reader has gone ends the run by SIGPIPE (its
# line, status 141) with every record written before in its files; when
# the parent ignores SIGPIPE, it stays ignored.
# Usage: abend_keep.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2/abend" && pwd)
export TMPDIR="$W"
cd "$W" || exit 1
gcc -c -fPIC "$D/raise.c" -o raise.o || exit 1
for p in ABNDKEEP ABNDSIG IXCOUNT PIPEW; do
  extra=
  [ $p = ABNDSIG ] && extra=raise.o
  if ! "$B/bin/qmcob" -x "$D/$p.cbl" $extra -o "$p" >cerr 2>&1; then
    echo "FAIL: $p.cbl does not compile"; cat cerr; exit 1
  fi
done
tab=$(printf '\t')
# Runs program $1 with input $2; with a signal name $3 it is killed by it
# once it has shown its first line. Sets rc.
run() {
  # `out` goes too: the kill below waits for the program's first line, which
  # the last run's `out` must not stand in for.
  rm -f ls.out ix.dat* out err
  if [ "$3" = - ]; then
    echo "$2" | LSOUT=ls.out IXOUT=ix.dat timeout 60 "./$1" >out 2>err
    rc=$?
    return
  fi
  # A program started in the background by sh ignores SIGINT unless told.
  echo "$2" | LSOUT=ls.out IXOUT=ix.dat env --default-signal=INT "./$1" \
    >out 2>err &
  pid=$!
  n=0
  until grep -q . out 2>/dev/null || [ $n -ge 2000 ]; do
    sleep 0.01; n=$((n + 1))
  done
  kill -"$3" $pid
  # Bounded: a program that does not end is killed and fails.
  n=0
  while kill -0 $pid 2>/dev/null && [ $n -lt 3000 ]; do
    sleep 0.01; n=$((n + 1))
  done
  kill -KILL $pid 2>/dev/null
  wait $pid
  rc=$?
}
fail=0
while IFS='|' read -r prog input sig status line; do
  case "$prog" in ''|'#'*) continue ;; esac
  line=$(printf '%s' "$line" | sed "s/\\\\t/$tab/g")
  run "$prog" "$input" "$sig"
  lines=$(wc -l <ls.out 2>/dev/null || echo none)
  records=$(IXOUT=ix.dat ./IXCOUNT 2>&1 | tail -n 1)
  what="$prog $input${sig#-}"
  if [ "$rc" != "$status" ]; then
    echo "FAIL $what: status $rc, expected $status"; cat err; fail=1
  elif [ "$lines" != 3 ] || [ "$records" != 0003 ]; then
    echo "FAIL $what: $lines lines and $records records, expected 3 and 0003"; fail=1
  elif [ "$(cat out)" != "WRITTEN 00" ]; then
    echo "FAIL $what: standard output is not WRITTEN 00 alone"; cat out; fail=1
  elif [ -n "$line" ] && ! grep -Fxq -- "$line" err; then
    echo "FAIL $what: standard error lacks '$line'"; cat err; fail=1
  else
    echo "ok   $what"
  fi
done <"$D/ends.txt"
# The writer killed while it writes.
for round in 1 2 3; do
  run ABNDSIG LOOP TERM
  acked=$(grep -c '^ACK ' out)
  lines=$(wc -l <ls.out)
  records=$(IXOUT=ix.dat ./IXCOUNT 2>&1 | tail -n 1 | sed 's/^0*//')
  bad=$(awk '$0 != sprintf("RECORD %04d", NR) { n++ } END { print n + 0 }' ls.out)
  # Each acknowledgement shown once, in order: none written twice by the end.
  bad=$((bad + $(awk 'NR > 1 && $0 != sprintf("ACK %04d", NR + 2) { n++ }
                     END { print n + 0 }' out)))
  if [ "$rc" != 143 ] || [ "$bad" != 0 ] || [ "$lines" -lt $((acked + 3)) ] ||
     [ "$lines" -gt $((acked + 4)) ] || [ "${records:-0}" -lt $((acked + 3)) ] ||
     [ "${records:-0}" -gt $((acked + 4)) ]; then
    echo "FAIL LOOP TERM: status $rc, $acked acknowledged, $lines lines, ${records:-0} records, $bad lines out of order"
    cat err; fail=1
  else
    echo "ok   LOOP TERM round $round: $acked acknowledged"
  fi
done
# A fault sent while it writes: when it strikes inside the file handler the
# files stay as at their last commit point, else they are closed; either
# way status 255, and the files hold whole records in order and read back.
for round in 1 2; do
  run ABNDSIG LOOP SEGV
  acked=$(grep -c '^ACK ' out)
  lines=$(wc -l <ls.out)
  records=$(IXOUT=ix.dat ./IXCOUNT 2>&1 | tail -n 1)
  bad=$(awk '$0 != sprintf("RECORD %04d", NR) { n++ } END { print n + 0 }' ls.out)
  count=0
  case "$records" in
    [0-9][0-9][0-9][0-9]) count=$(echo "$records" | sed 's/^0*//') ;;
    *) bad=$((bad + 1)) ;;
  esac
  if [ "$rc" != 255 ] || [ "$bad" != 0 ] || [ "$lines" -gt $((acked + 4)) ] ||
     [ "${count:-0}" -gt $((acked + 4)) ]; then
    echo "FAIL LOOP SEGV: status $rc, $acked acknowledged, $lines lines, records '$records', $bad bad"
    cat err; fail=1
  else
    echo "ok   LOOP SEGV round $round"
  fi
done
# A broken pipe: PIPEW's 4000 records are in both files after it, each
# time. With SIGPIPE ignored the run is not ended by it.
for ignore in no yes; do
  rm -f PIPEF PIPEP err
  # The status of PIPEW, not of head, out of the pipeline.
  rc=$( ( { [ $ignore = yes ] && trap '' PIPE
            timeout 60 ./PIPEW 2>err; echo $? >rc.out; } | head -1 >/dev/null )
        cat rc.out )
  n1=$(grep -c '^R0' PIPEF 2>/dev/null)
  n2=$(grep -c '^R0' PIPEP 2>/dev/null)
  if [ "$n1" != 4000 ] || [ "$n2" != 4000 ]; then
    echo "FAIL PIPEW ignore=$ignore: $n1 and $n2 records, expected 4000 each"
    cat err; fail=1
  elif [ $ignore = no ] && { [ "$rc" != 141 ] ||
      ! grep -Fxq "[QMCOB ERROR :: the run was ended by SIGPIPE$tab]" err; }; then
    echo "FAIL PIPEW: status $rc, expected 141 and the SIGPIPE line"; cat err; fail=1
  elif [ $ignore = yes ] && { [ "$rc" = 141 ] || grep -q SIGPIPE err; }; then
    echo "FAIL PIPEW ignored: status $rc, ended by SIGPIPE"; cat err; fail=1
  else
    echo "ok   PIPEW ignore=$ignore"
  fi
done
exit $fail
