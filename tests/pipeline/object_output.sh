#!/bin/sh
# qmcbc's own object file ("--object", as qmcob runs it) is the one llc makes
# from the same module's bitcode: byte for byte, with no -O level (a small
# module at llc's default, one of 64 KiB of bitcode or more at -O0 with its
# branches long, as qmcob runs llc for it) and with a level given. Without --save-temps no bitcode is left.
# Usage: object_output.sh BUILD-TREE HELLO-SOURCE GENERATOR
B=$1
HELLO=$2
GEN=$3
. "$(dirname "$0")/../emitter/suite_home.sh"
LLC=$LLVM_HOME/bin/llc

cp "$HELLO" "$W/small.cbl"
sh "$GEN" 1000 >"$W/large.cbl"
# name, level given to qmcbc, llc's level, source
check() {
  (cd "$W" && "$B/bin/qmcbc" -i "$4" -o "$1.bc" -x --save-temps --object "$1.o" $2 &&
    "$LLC" -relocation-model=pic -filetype=obj "$1.bc" -o "$1.llc.o" $3) \
    >"$W/err" 2>&1 || { bad "$1: does not build"; cat "$W/err"; return; }
  cmp -s "$W/$1.o" "$W/$1.llc.o" || bad "$1: the object is not llc's"
}
check small "" "" small.cbl
check large "" "-O0 -mc-relax-all" large.cbl
check large1 -O1 -O1 large.cbl
size=$(wc -c <"$W/small.bc")
[ "$size" -lt 65536 ] || bad "small: $size bytes of bitcode, not a small module"
size=$(wc -c <"$W/large.bc")
[ "$size" -ge 65536 ] || bad "large: $size bytes of bitcode, not a large module"

(cd "$W" && "$B/bin/qmcbc" -i small.cbl -o bare.bc -x --object bare.o) >"$W/err" 2>&1 ||
  { bad "no --save-temps: does not build"; cat "$W/err"; }
[ -f "$W/bare.o" ] || bad "no --save-temps: no object"
[ -e "$W/bare.bc" ] && bad "no --save-temps: bitcode is written"
(cd "$W" && "$B/bin/qmcob" -x small.cbl -o prog && ./prog) >"$W/out" 2>&1 ||
  { bad "qmcob: the program does not build or run"; cat "$W/out"; }
ls "$W"/prog.bc "$W"/prog.o >/dev/null 2>&1 && bad "qmcob: temporaries are left"

[ $fail = 0 ] && echo "ok   qmcbc --object"
exit $fail
