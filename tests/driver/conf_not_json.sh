#!/bin/sh
# A compile.conf that is not valid JSON fails every tool that reads it, with
# status 255, one line naming the file and where it stops being JSON, and
# no output; the same settings written as JSON are kept (CHECK_INDEX ON
# ends the run of SUBX at its subscript, OFF lets it write past the table
# into its record, with the same line).
# Usage: conf_not_json.sh BUILD-TREE DIR   (DIR holds SUBX.cbl and the
# compile.conf.typo, .good and .off beside it)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
cd "$W" || exit 1
fail=0
H=$W/home
mkdir -p $H/config && ln -s "$B/bin" $H/bin && ln -s "$B/lib" $H/lib
export QMCOB_HOME=$H
cp "$D/SUBX.cbl" .

cp "$D/compile.conf.typo" $H/config/compile.conf
place="is not valid JSON: line 4, column 3: Missing ',' or '}' in object declaration"
# tool|the first line|command|the output it must not leave
while IFS='|' read -r tool want cmd out; do
  [ -n "$tool" ] || continue
  rm -f "$out"
  eval "timeout 60 $cmd" >log 2>&1
  rc=$?
  if [ $rc != 255 ]; then
    echo "FAIL $tool: status $rc"; sed 's/^/  /' log; fail=1
  elif [ "$(head -1 log)" != "$want" ]; then
    echo "FAIL $tool: first line is not '$want'"; sed 's/^/  /' log; fail=1
  elif [ -e "$out" ]; then
    echo "FAIL $tool: $out is written"; fail=1
  else
    echo "ok   $tool refuses compile.conf.typo"
  fi
done <<CASES
qmcob|qmcbc - CONFIGURATION ($H/config/compile.conf) $place|"$B/bin/qmcob" -x SUBX.cbl -o subx|subx
qmcbc|qmcbc - CONFIGURATION ($H/config/compile.conf) $place|"$B/bin/qmcbc" -i SUBX.cbl -o subx.bc|subx.bc
qmcbpp|qmcbpp - CONFIGURATION ($H/config/compile.conf) $place|"$B/bin/qmcbpp" -i SUBX.cbl -o subx.cob|subx.cob
CASES

# conf|status of the run|its standard output (trailing blanks dropped)|a
# text its standard error holds
while IFS='|' read -r conf want_rc want_out want_err; do
  cp "$D/compile.conf.$conf" $H/config/compile.conf
  rm -f subx
  if ! "$B/bin/qmcob" -x SUBX.cbl -o subx >log 2>&1; then
    echo "FAIL compile.conf.$conf: does not compile"; sed 's/^/  /' log; fail=1
    continue
  fi
  timeout 10 ./subx >run.out 2>run.err
  rc=$?
  if [ $rc != "$want_rc" ] || [ "$(sed 's/ *$//' run.out)" != "$want_out" ] ||
     ! grep -qF -- "$want_err" run.err; then
    echo "FAIL compile.conf.$conf: status $rc, output '$(cat run.out)'"
    sed 's/^/  /' run.err; fail=1
  else
    echo "ok   compile.conf.$conf"
  fi
done <<CASES
good|255||T 's index is over than max min range (index : 7 )
off|0|U=UZTOUCHED|T 's index is over than max min range (index : 7 )
CASES
exit $fail
