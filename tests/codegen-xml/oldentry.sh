#!/bin/sh
# A program compiled before the XML PARSE state moved into the element
# buffer calls the XML PARSE entries by their earlier names, which this
# runtime does not have: it ends at its first XML PARSE with the loader's
# line naming its module and the entry, and never runs with a buffer that
# the runtime writes past. OLDXP stands for such a program: its code as
# compiled now, with the earlier entry names. Compiled now, it runs.
# Usage: oldentry.sh BUILD-TREE DIR   (DIR holds OLDXP.cbl and MAINXP.cbl)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
export TMPDIR="$W"
unset LD_BIND_NOW
cd "$W" || exit 1
fail=0
L=$LLVM_HOME/bin
"$B/bin/qmcob" -x "$D/MAINXP.cbl" -o mainxp >log 2>&1 &&
  "$B/bin/qmcob" "$D/OLDXP.cbl" -o OLDXP.so >>log 2>&1 ||
  { echo "FAIL: the programs do not compile"; cat log; exit 1; }
printf 'START-OF-DOCUMENT\nSTART-OF-ELEMENT\nCONTENT-CHARACTERS\nEND-OF-ELEMENT\nEND-OF-DOCUMENT\nBACK\n' >want
./mainxp >out 2>err
rc=$?
if [ $rc != 0 ] || ! sed 's/ *$//' out | cmp -s want -; then
  echo "FAIL compiled now: status $rc"; cat out err; fail=1
else
  echo "ok   compiled now"
fi

"$B/bin/qmcbc" -i "$D/OLDXP.cbl" -o now.bc --ouput-module OLDXP.so >log 2>&1 &&
  "$L/llvm-dis" now.bc -o now.ll &&
  grep -q '@qmcob_xml_parse_init_v2(' now.ll && grep -q '@qmcob_xml_parse_v2(' now.ll ||
  { echo "FAIL: OLDXP's code does not call the entries by their names"; cat log; exit 1; }
sed -e 's/@qmcob_xml_parse_init_v2(/@qmcob_xml_parse_init(/g' \
    -e 's/@qmcob_xml_parse_v2(/@qmcob_xml_parse(/g' now.ll >old.ll &&
  "$L/llvm-as" old.ll -o old.bc && rm -f OLDXP.so &&
  "$B/bin/qmcob" old.bc -o OLDXP.so >log 2>&1 ||
  { echo "FAIL: the old OLDXP does not build"; cat log; exit 1; }
./mainxp >out 2>err
rc=$?
if [ $rc = 0 ] || grep -q BACK out ||
   ! grep -q "OLDXP.so: undefined symbol: qmcob_xml_parse_init$" err; then
  echo "FAIL compiled before: status $rc"; cat out err; fail=1
else
  echo "ok   compiled before: $(cat err)"
fi
exit $fail
