#!/bin/sh
# CANCEL and IS INITIAL across separately compiled programs linked into one
# executable, and from C callers, each call of which is a run unit of its
# own. CANMAIN cancels CANSUB, which contains CANSUB2: both start afresh.
# AMAIN is cancelled by ASUB, which it called: the main program is active,
# so the run ends with 255 and the line naming it. ICNT (IS INITIAL),
# called four times from C, starts from its initial state each time. DRV,
# called twice from C, cancels file-keep in its second call: file-keep
# starts afresh there (it opens its file again and counts from 1).
# Usage: cancel.sh BUILD-TREE DIR   (DIR holds ICNT, DRV, file-keep and
# their C callers; the linked programs are those of DIR/../programs)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
P=$D/../programs
cd "$W" || exit 1
fail=0
bad() { echo "FAIL $1"; fail=1; }
build() { "$B/bin/qmcob" "$@" >log 2>&1 || { cat log; return 1; }; }

if build -x "$P/CANMAIN.cbl" "$P/sub/CANSUB.cbl" -o canmain; then
  ./canmain >out 2>err && cmp -s out "$P/CANMAIN.out" || { bad "CANMAIN linked"; diff "$P/CANMAIN.out" out; }
else bad "CANMAIN linked: does not compile"; fi

if build -x "$P/AMAIN.cbl" "$P/sub/ASUB.cbl" -o amain; then
  ./amain >out 2>err
  rc=$?
  if [ $rc != 255 ] || ! cmp -s out "$P/AMAIN.out" || ! grep -Fxq -f "$P/AMAIN.err" err; then
    bad "AMAIN linked: status $rc"; cat out err
  fi
else bad "AMAIN linked: does not compile"; fi

if build "$D/ICNT.cbl" -o libICNT.so &&
   gcc "$D/icnt.c" -o icnt -L. -lICNT -Wl,-rpath,"$W" >log 2>&1; then
  ./icnt >out 2>err && cmp -s out "$D/ICNT.out" && [ ! -s err ] || { bad "ICNT from C"; cat out err; }
else bad "ICNT from C: does not build"; cat log; fi

mkdir so
if build "$D/FKEEP.cbl" -o so/libfile-keep.so && build "$D/DRV.cbl" -o libDRV.so &&
   gcc "$D/drv.c" -o drv -L. -lDRV -Wl,-rpath,"$W" >log 2>&1; then
  QMCOB_SO_PATH=$W/so OUTF=o.txt ./drv >out 2>err
  rc=$?
  if [ $rc != 0 ] || ! cmp -s out "$D/DRV.out" || [ -s err ] ||
     [ "$(cat o.txt)" != "$(printf 'RECORD 0001\nRECORD 0002')" ]; then
    bad "DRV from C: status $rc"; diff "$D/DRV.out" out; cat err o.txt
  fi
else bad "DRV from C: does not build"; cat log; fi

[ $fail = 0 ] && echo "ok   CANCEL linked and from C"
exit $fail
