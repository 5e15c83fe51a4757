#!/bin/sh
# The expanded source of qmcob --save-temps: the same text as qmcbpp writes,
# none without the option, none (with the emitter's message) for a program
# it cannot write, and never over the input of the converter's "-ms".
# Usage: save_temps.sh BUILD-TREE HELLO-SOURCE
B=$1
HELLO=$2
. "$(dirname "$0")/suite_home.sh"

cp "$HELLO" "$W/prog.cbl"
(cd "$W" && "$B/bin/qmcbpp" -i prog.cbl -o want.cobi &&
  "$B/bin/qmcob" --save-temps -x prog.cbl -o prog) >"$W/err" 2>&1 ||
  { bad "--save-temps: does not build"; cat "$W/err"; }
for f in prog.cobi prog.bc prog.o; do [ -f "$W/$f" ] || bad "--save-temps: no $f"; done
cmp -s "$W/want.cobi" "$W/prog.cobi" || bad "--save-temps: prog.cobi is not qmcbpp's text"
rm -f "$W/prog.cobi"
(cd "$W" && "$B/bin/qmcob" -x prog.cbl -o prog) >/dev/null 2>&1
[ -e "$W/prog.cobi" ] && bad "without --save-temps: a .cobi is written"

# A statement that the emitter does not write: its message, no .cobi, and
# the program is still built.
printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. STK.\n       PROCEDURE DIVISION.\n           STACK-ADDR\n           STOP RUN.\n' >"$W/stk.cbl"
(cd "$W" && "$B/bin/qmcob" --save-temps -x stk.cbl -o stk) >"$W/out" 2>"$W/err"
rc=$?
[ "$rc" = 0 ] || bad "unwritable program: status $rc"
grep -Fxq "** Creating Source Error ** stk.cbl(4.12-4.22): STACK-ADDR at line 4 is not written" "$W/err" ||
  { bad "unwritable program: no message"; cat "$W/err"; }
[ -e "$W/stk.cobi" ] && bad "unwritable program: a .cobi is written"
[ -x "$W/stk" ] || bad "unwritable program: not built"

# With "-ms" the compiler's input is the converter's prog.cobi: it stays.
rm -f "$W/prog.cobi"
(cd "$W" && "$B/bin/qmcob" --save-temps -ms prog.cbl -x -o prog) >"$W/out" 2>"$W/err" ||
  { bad "-ms --save-temps: does not build"; cat "$W/err"; }
cmp -s "$W/prog.cbl" "$W/prog.cobi" || bad "-ms --save-temps: prog.cobi was written over"
grep -Fxq "qmcbc - the expanded source is not written: prog.cobi is the input file" "$W/err" ||
  { bad "-ms --save-temps: no message"; cat "$W/err"; }

[ $fail = 0 ] && echo "ok   qmcob --save-temps"
exit $fail
