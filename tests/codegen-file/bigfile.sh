#!/bin/sh
# OPEN OUTPUT and CLOSE of an existing indexed file of 200,000 records
# (bigfile/BIGMK, then bigfile/BIGOUT, on the file BIGF) empty it and leave
# it small: under 1 MB, with no log beside it. Each program's output must
# equal its NAME.out.
# usage: bigfile.sh BUILD-TREE
. "$(dirname "$0")/../common/suite_env.sh"
F=$(cd "$(dirname "$0")/bigfile" && pwd)
cd "$W" || exit 1
for name in BIGMK BIGOUT; do
  "$B/bin/qmcob" -x "$F/$name.cbl" -o "$name" || { echo "FAIL $name: does not compile"; exit 1; }
  ./"$name" > "$name.stdout" 2>&1
  cmp -s "$F/$name.out" "$name.stdout" || { echo "FAIL $name: output differs"; diff "$F/$name.out" "$name.stdout" | head; exit 1; }
  echo "ok   $name: $(wc -c < BIGF) bytes"
done
size=$(wc -c < BIGF)
[ "$size" -lt 1048576 ] || { echo "FAIL: BIGF is $size bytes after OPEN OUTPUT"; exit 1; }
[ ! -e BIGF-wal ] || { echo "FAIL: BIGF-wal is left beside it"; exit 1; }
