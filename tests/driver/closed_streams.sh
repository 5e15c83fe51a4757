#!/bin/sh
# Messages that cannot be written: the compiler's 3,000 messages into a pipe
# that closes while SIGPIPE is ignored (as many build tools run commands), or
# into a full device, end the compile with its failure status, 255, and no
# "LLVM ERROR"; qmcbc's IR listing into such a pipe still writes the
# bitcode; a bitcode file that a file size limit cuts short is said so and
# removed. With the real compiler of the build tree.
# Usage: closed_streams.sh BUILD-TREE
. "$(dirname "$0")/../common/suite_env.sh"
cd "$W" || exit 1
fail=0
bad() { echo "FAIL $*"; fail=1; }

{
  printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. MANY.\n'
  printf '       PROCEDURE DIVISION.\n'
  i=0
  while [ $i -lt 3000 ]; do
    printf '           MOVE NOSUCH%d TO OTHER%d.\n' $i $i
    i=$((i + 1))
  done
} >many.cbl
{
  printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. BIG.\n'
  printf '       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n'
  printf '       01 A PIC X(10).\n       01 C PIC X(10).\n'
  printf '       PROCEDURE DIVISION.\n'
  i=0
  while [ $i -lt 2000 ]; do
    printf '           MOVE A TO C\n'
    i=$((i + 1))
  done
  printf '           GOBACK.\n'
} >big.cbl

# The status of the first command of a pipe into head -1, SIGPIPE ignored.
piped() {
  (trap '' PIPE; { "$@" 2>&1; echo $? >rc; } | head -1 >/dev/null)
  cat rc
}

for i in 1 2 3; do
  rc=$(piped "$B/bin/qmcob" -x many.cbl -o many)
  [ "$rc" = 255 ] || bad "qmcob into a closed pipe ended with $rc (run $i)"
  rc=$(piped "$B/bin/qmcbc" -i many.cbl -o many.bc)
  [ "$rc" = 255 ] || bad "qmcbc into a closed pipe ended with $rc (run $i)"
done
"$B/bin/qmcob" -x many.cbl -o many 2>/dev/full
rc=$?
[ $rc = 255 ] || bad "qmcob into a full device ended with $rc"
[ -e many ] && bad "a failed compile left its output"

rm -f big.bc
rc=$(piped "$B/bin/qmcbc" -i big.cbl -o big.bc -v)
[ "$rc" = 0 ] || bad "qmcbc -v into a closed pipe ended with $rc"
[ -s big.bc ] || bad "qmcbc -v into a closed pipe wrote no bitcode"

rm -f big.bc
(ulimit -f 4; trap '' XFSZ; "$B/bin/qmcbc" -i big.cbl -o big.bc) >limit.log 2>&1
rc=$?
[ $rc = 255 ] || bad "qmcbc under a file size limit ended with $rc"
grep -qx "qmcbc - cannot write big.bc: File too large" limit.log ||
  bad "qmcbc under a file size limit said: $(head -2 limit.log)"
[ -e big.bc ] && bad "qmcbc left a bitcode file cut short"
[ $fail = 0 ] && echo "ok   closed streams"
exit $fail
