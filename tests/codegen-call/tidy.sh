#!/bin/sh
# The tear-down of the runtime from C (qmcob_tidy) after a C caller's run
# unit in which a program of a shared object, found by a dynamic CALL,
# left an EXTERNAL file and a file of its own open: their control blocks
# live in that shared object, so the files are closed before it is
# unloaded, and their records are in the files.
# Usage: tidy.sh BUILD-TREE DIR   (DIR holds KEEPO, TDRV, tidy.c and
# tidy.out, the output expected)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
cd "$W" || exit 1
build() { "$B/bin/qmcob" "$@" >log 2>&1 || { cat log; exit 1; }; }
mkdir so
build "$D/KEEPO.cbl" -o so/libKEEPO.so
build "$D/TDRV.cbl" -o libTDRV.so
gcc "$D/tidy.c" -o tidy -L. -lTDRV -L"$B/lib" -lqmcobRTL -Wl,-rpath,"$W" >log 2>&1 ||
  { echo "FAIL: tidy.c does not link"; cat log; exit 1; }
QMCOB_SO_PATH=$W/so ./tidy >out 2>err
rc=$?
if [ $rc != 0 ] || ! cmp -s out "$D/tidy.out" || [ -s err ] ||
   [ "$(cat xf.dat)" != EXTREC ] || [ "$(cat pf.dat)" != "OWNREC  " ]; then
  echo "FAIL: status $rc"; diff "$D/tidy.out" out; cat err
  ls -l xf.dat pf.dat; exit 1
fi
echo "ok   C tear-down closes the files of a shared object first"
