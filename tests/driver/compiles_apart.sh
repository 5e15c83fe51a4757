#!/bin/sh
# Compiles that never meet: concurrent compiles of one source, a source in a
# folder that cannot be written, a compile stopped by SIGTERM, and compiles
# whose messages go into a pipe that closes (inputs/MANYERR.cbl), with the
# real compiler of the build tree.
# Usage: compiles_apart.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2/inputs" && pwd)
trap 'chmod -R u+w "$W" 2>/dev/null; rm -rf "$W"' EXIT
chmod 755 "$W"
mkdir "$W/tmp" && chmod 777 "$W/tmp"
export TMPDIR="$W/tmp"
fail=0
bad() { echo "FAIL $*"; fail=1; }

cat >"$W/calc.cbl" <<'EOF'
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N PIC 9(4) VALUE 12.
       PROCEDURE DIVISION.
           COMPUTE N = N * 3 + 1
           DISPLAY "N=" N
           GOBACK.
EOF

# 20 pairs at once, an executable and a shared object of one source each,
# in one folder: every output is there and of its own kind.
cd "$W" || exit 1
i=1
while [ $i -le 20 ]; do
  "$B/bin/qmcob" -x calc.cbl -o x$i >x$i.log 2>&1 &
  "$B/bin/qmcob" calc.cbl -o l$i.so >l$i.log 2>&1 &
  i=$((i + 1))
done
wait
i=1
while [ $i -le 20 ]; do
  if [ ! -x x$i ]; then bad "x$i was not built"; cat x$i.log
  elif ! nm -D x$i | grep -qw main; then bad "x$i has no main"
  elif [ "$(./x$i)" != "N=0037" ]; then bad "x$i prints $(./x$i)"; fi
  if [ ! -f l$i.so ]; then bad "l$i.so was not built"; cat l$i.log
  elif nm -D l$i.so | grep -qw main; then bad "l$i.so holds main"; fi
  i=$((i + 1))
done
[ -z "$(ls -A tmp)" ] || bad "private folders left: $(ls -A tmp)"
ls -a | grep -q '^\.qmcob-' && bad "a folder beside the outputs is left"
for f in calc.bc calc.o calc.cobi; do [ -e $f ] && bad "$f written beside the source"; done

# A source in a folder that cannot be written, the output elsewhere. As
# root the compile runs as nobody, whom the permissions bind.
mkdir ro out && cp calc.cbl ro/ && chmod 555 ro && chmod 777 out
as_user=
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null; then
    as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
  else
    echo "skip the read-only folder: no setpriv to leave root"
  fi
fi
if [ "$(id -u)" != 0 ] || [ -n "$as_user" ]; then
  if ! (cd out && $as_user "$B/bin/qmcob" -x ../ro/calc.cbl -o calc) >ro.log 2>&1; then
    bad "a source in a read-only folder does not compile"; cat ro.log
  elif [ "$(out/calc)" != "N=0037" ]; then bad "out/calc prints $(out/calc)"; fi
  ls ro | grep -qv '^calc.cbl$' && bad "a file was written beside the read-only source"
fi

# SIGTERM while qmcbc runs: no output, no partial output, no folder.
{
  echo "       IDENTIFICATION DIVISION."
  echo "       PROGRAM-ID. BIG."
  echo "       DATA DIVISION."
  echo "       WORKING-STORAGE SECTION."
  echo "       01  N PIC S9(9) COMP-3 VALUE 0."
  echo "       PROCEDURE DIVISION."
  i=0
  while [ $i -lt 20000 ]; do
    echo "           ADD 1 TO N DISPLAY N"
    i=$((i + 1))
  done
  echo "           GOBACK."
} >big.cbl
"$B/bin/qmcob" -x big.cbl -o killed >kill.log 2>&1 &
pid=$!
n=0
while [ -z "$(ls -A tmp)" ] && [ $n -lt 500 ]; do sleep 0.01; n=$((n + 1)); done
sleep 0.3
kill -TERM $pid
wait $pid
rc=$?
if [ $rc -ne 143 ]; then
  echo "skip the SIGTERM check: the compile ended before it ($rc)"
else
  [ -e killed ] && bad "SIGTERM left the output"
  [ -z "$(ls -A tmp)" ] || bad "SIGTERM left private folders: $(ls -A tmp)"
  ls -a | grep -q '^\.qmcob-' && bad "SIGTERM left a folder beside the output"
fi
# A compile ended by the broken pipe of its messages leaves nothing in
# TMPDIR, as one ended by SIGINT or SIGTERM does.
rm -rf tmp/* tmp/.[!.]*
for i in 1 2 3; do
  "$B/bin/qmcob" -x "$D/MANYERR.cbl" -o manyerr 2>&1 | head -1 >/dev/null
done
[ -z "$(ls -A tmp)" ] || bad "a broken pipe left private folders: $(ls -A tmp)"
[ $fail = 0 ] && echo "ok   compiles apart"
exit $fail
