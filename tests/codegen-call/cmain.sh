#!/bin/sh
# A C main program linked with gcc against COBOL programs compiled into
# shared objects (without -x, which would make a main of their own): it
# calls them with no set-up call, gets RETURN-CODE as each call's result,
# and goes on after a STOP RUN, which returns from the first COBOL program
# it called; DISPLAY and printf share standard output in their order. Each
# call from C is a run unit of its own: its end closes the files that the
# program opened, its WORKING-STORAGE stays; KEEPF holds the one record
# written before that.
# Usage: cmain.sh BUILD-TREE DIR   (DIR holds the programs, main.c and
# main.out, the output expected)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
export TMPDIR="$W"
cd "$W" || exit 1
for p in SUBC STOPPER SUBW FILEKEEP; do
  "$B/bin/qmcob" "$D/$p.cbl" -o lib$p.so >log 2>&1 ||
    { echo "FAIL: $p does not compile"; cat log; exit 1; }
done
/usr/bin/gcc "$D/main.c" -o main -L. -lSUBC -lSTOPPER -lSUBW -lFILEKEEP -Wl,-rpath,"$W" >log 2>&1 ||
  { echo "FAIL: main.c does not link"; cat log; exit 1; }
./main >out 2>err
rc=$?
if [ $rc != 3 ] || ! sed 's/ *$//' out | cmp -s "$D/main.out" - || [ -s err ] ||
   [ "$(cat KEEPF)" != 0001 ]; then
  echo "FAIL: status $rc"; diff "$D/main.out" out; cat err; exit 1
fi
echo "ok   C main calling COBOL"
