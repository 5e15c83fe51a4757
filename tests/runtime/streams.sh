#!/bin/sh
# Standard streams at the edges: a program started with standard input,
# output or error closed, and DISPLAY into a device that takes nothing.
# - STDCL, with standard error closed and with standard output closed: the
#   data file holds its record alone (no error line, no DISPLAY line in it)
#   and the run ends with 255; the open streams keep their lines.
# - STDINCL, with standard input closed: ACCEPT finds the end of input and
#   READ the file's first record (the file does not stand in for standard
#   input).
# - DFULL and DNOADV, standard output on /dev/full: the line below, once,
#   on standard error and status 255, whether a DISPLAY statement or the
#   end of the run (a pending line) meets the full device; DNOADV's file,
#   closed by that end, keeps its record.
# - CONFULL, standard error (the console) on /dev/full, and with standard
#   output there too: DISPLAY UPON CONSOLE ends the run with 255; with
#   standard output alone there it goes on (0).
# - STOPFULL, standard output on /dev/full: STOP literal ends the run with
#   255 and the line below, and does not go on.
# Usage: streams.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2/streams" && pwd)
cd "$W" || exit 1
for p in STDCL STDINCL DFULL DNOADV CONFULL STOPFULL; do
  if ! "$B/bin/qmcob" -x "$D/$p.cbl" -o "$p" >cerr 2>&1; then
    echo "FAIL: $p.cbl does not compile"; cat cerr; exit 1
  fi
done
tab=$(printf '\t')
lost="[QMCOB ERROR :: DISPLAY output could not be written: No space left on device$tab]"
divide="[QMCOB ERROR :: STDCL ended abnormally: division by zero without ON SIZE ERROR$tab]"
fail=0
# check NAME GOT WANT: one line ok or FAIL.
check() {
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got '$2', expected '$3'"; fail=1; fi
}

rm -f f out err; (OUTF=f timeout 20 ./STDCL >out 2>&-); rc=$?
check "STDCL 2>&-" "$rc|$(cat f)|$(cat out)" "255|RECORD-ONE|DISPLAYED"
rm -f f out err; (OUTF=f timeout 20 ./STDCL >&- 2>err); rc=$?
check "STDCL >&-" "$rc|$(cat f)|$(cat err)" "255|RECORD-ONE|$divide"

printf 'LINE-ONE\nLINE-TWO\n' >in.txt
rm -f out; (INF=in.txt timeout 20 ./STDINCL <&- >out 2>&1); rc=$?
check "STDINCL <&-" "$rc|$(tr '\n' '|' <out)" "0|ACCEPT [          ]|READ 00 [LINE-ONE  ]|"

rm -f err; timeout 20 ./DFULL >/dev/full 2>err; rc=$?
check "DFULL >/dev/full" "$rc|$(cat err)" "255|$lost"
rm -f f err; OUTF=f timeout 20 ./DNOADV >/dev/full 2>err; rc=$?
check "DNOADV >/dev/full" "$rc|$(cat err)|$(cat f)" "255|$lost|RECORD-ONE"
timeout 20 ./CONFULL >/dev/null 2>/dev/full; rc=$?
check "CONFULL 2>/dev/full" "$rc" "255"
timeout 20 ./CONFULL >/dev/full 2>/dev/full; rc=$?
check "CONFULL >/dev/full 2>/dev/full" "$rc" "255"
rm -f err; timeout 20 ./CONFULL >/dev/full 2>err; rc=$?
check "CONFULL >/dev/full" "$rc|$(cat err)" "0|TO THE CONSOLE"
rm -f err; timeout 20 ./STOPFULL </dev/null >/dev/full 2>err; rc=$?
check "STOPFULL >/dev/full" "$rc|$(cat err)" "255|$lost"
exit $fail
