#!/bin/sh
# IGYCRCTL with a SYSPGM dataset that never ends: /dev/urandom (lines without
# end of text) and /dev/zero (one line without end). Each call must end, well
# within the test's time limit, with rc=-1 and a message, never with an
# uncaught exception or a signal, under a 4 GB address-space limit. qmcbpp
# given a pipe that never ends as its source refuses it by name at once: a
# source must be a file. A FIFO as SYSPGM is refused at its open.
# Usage: endless_dataset.sh BIN-DIR
B=$1
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset SYSPGM SYSADATA
fail=0
for dev in /dev/urandom /dev/zero; do
  [ -r "$dev" ] || { echo "skipped: $dev cannot be read"; exit 77; }
  case $dev in
    /dev/urandom) want="IGYCRCTL : the source is longer than 1073741824 bytes!" ;;
    /dev/zero) want="IGYCRCTL : Error While reading dataset!" ;;
  esac
  (
    # A sanitized library cannot run under an address-space limit.
    [ -n "$QMCOB_SANITIZED" ] || ulimit -v 4000000
    cd "$W" && DD_SYSPGM=$dev DD_SYSADATA="$W/endless.adata" \
      timeout 150 "$B/hostctl_call"
  ) >"$W/out" 2>"$W/err"
  got=$?
  if [ "$got" != 1 ] || [ "$(cat "$W/out")" != "rc=-1" ]; then
    echo "FAIL $dev: status $got, printed '$(cat "$W/out")'"
    tail -3 "$W/err"
    fail=1
  elif ! grep -qxF "$want" "$W/err"; then
    echo "FAIL $dev: no line '$want'"
    tail -3 "$W/err"
    fail=1
  elif [ -s "$W/endless.adata" ]; then
    echo "FAIL $dev: records were written"
    fail=1
  fi
done

# A FIFO as SYSPGM is no dataset: refused at the open, never waited on for
# a writer.
mkfifo "$W/fifo"
(
  cd "$W" && DD_SYSPGM="$W/fifo" DD_SYSADATA="$W/fifo.adata" \
    timeout 30 "$B/hostctl_call"
) >"$W/out" 2>"$W/err"
got=$?
if [ "$got" != 1 ] || [ "$(cat "$W/out")" != "rc=-1" ] ||
   ! grep -qxF "IGYCRCTL : Error While opening dataset!" "$W/err"; then
  echo "FAIL a FIFO as SYSPGM: status $got, printed '$(cat "$W/out")'"
  tail -3 "$W/err"
  fail=1
fi

# The other tools take no pipe that never ends as a source.
if [ -x "$B/qmcbpp" ]; then
  (
    [ -n "$QMCOB_SANITIZED" ] || ulimit -v 4000000
    cd "$W" && cat /dev/zero | timeout 60 "$B/qmcbpp" -i /dev/stdin -o pipe.cob
  ) >"$W/out" 2>"$W/err"
  got=$?
  if [ "$got" != 255 ] ||
     ! grep -qxF "[INPUT]-E- : SOURCE (/dev/stdin) is not a file of text" "$W/err"; then
    echo "FAIL qmcbpp from an endless pipe: status $got"
    tail -3 "$W/err"
    fail=1
  fi
fi
exit $fail
