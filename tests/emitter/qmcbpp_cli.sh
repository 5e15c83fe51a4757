#!/bin/sh
# qmcbpp's command line: help, invalid options, exit statuses, output names,
# the refused output file, and the hand-off to the converter ("-ms").
# Usage: qmcbpp_cli.sh QMCBPP CONVERTER-HOME FIXTURE-DIR
# CONVERTER-HOME/bin/qmconv records its arguments (QMCONV_RECORD) and ends
# with QMCONV_STATUS.
P=$1
CONV=$2
F=$3
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset QMCOB_HOME QMCONV_HOME
fail=0
bad() { echo "FAIL $*"; fail=1; }

# run NAME ARGS...: runs qmcbpp in $W, keeps stdout, stderr and the status.
run() {
  name=$1
  shift
  (cd "$W" && "$P" "$@") >"$W/out" 2>"$W/err"
  rc=$?
}
expect_rc() { [ "$rc" = "$1" ] || bad "$name: status $rc, expected $1"; }
expect_err() {
  printf '%s\n' "$1" | cmp -s - "$W/err" || { bad "$name: stderr"; cat "$W/err"; }
}
expect_no_out() { [ -s "$W/out" ] && bad "$name: wrote to stdout"; :; }

# The help text: the first line, then nine lines.
printf '%s\n' "Quillmark COBOL Preprocessor 4 " \
  "Usage : qmcbpp -i file_name [options] " \
  "Options:" \
  "  -o <filename> 	: Specify output file name" \
  "  -copypath <path> 	: Add single copybook path to find the copybook" \
  "  --enable-osvs 	: Enable OSVS Cobol features" \
  "  --enable-rw 	: Enable IBM REPORT WRITER features" \
  "  --enable-declare 	: Insert 'EXEC SQL DECLARE' before/after EXEC SQL INCLUDE statement" \
  "  --enable-declare2 	: Insert 'EXEC SQL DECLARE' before/after DataItem which is used by EXEC SQL statement" \
  "  --collating-seq-ebcdic	: Set collating sequence to EBCDIC " >"$W/help"
for args in "" "-i" "-h -i x"; do
  run "help($args)" $args
  expect_rc 255
  cmp -s "$W/help" "$W/out" || { bad "$name: help text"; diff "$W/help" "$W/out"; }
done

# Invalid command lines.
for args in "-i a.cbl --bogus" "-i a.cbl -i b.cbl" "-o x -o y -i a.cbl" \
    "-o x -i" "-i a.cbl -o" "-i a.cbl -copypath" "bogus -ms -i a -o b"; do
  run "invalid($args)" $args
  expect_rc 255
  expect_err "qmcbpp - invalid compile option"
  expect_no_out
done

# No source named: status 1 and nothing written.
run "no-input" --enable-rw --enable-osvs
expect_rc 1
expect_no_out
[ -s "$W/err" ] && bad "$name: wrote to stderr"
[ -z "$(ls "$W" | grep -v '^out$\|^err$\|^help$')" ] || bad "$name: wrote a file"

# Output names.
cp "$F/nested.cbl" "$W/prog.cbl"
run "name(prog.cbl)" -i prog.cbl
expect_rc 0
cmp -s "$F/nested.cobi" "$W/prog.cobi" || bad "$name: prog.cobi"
run "name(-o x.cob)" -i prog.cbl -o x.cob
expect_rc 0
cmp -s "$F/nested.cobi" "$W/x.cob" || bad "$name: x.cob"
cp "$F/nested.cbl" "$W/prog"
run "name(./prog)" -i ./prog
expect_rc 0
[ -f "$W/prog.cobi" ] && [ ! -e "$W/.cobi" ] || bad "$name: ./prog.cobi"
mkdir "$W/dir.v1"
cp "$F/nested.cbl" "$W/dir.v1/prog"
run "name(dir.v1/prog)" -i dir.v1/prog
expect_rc 0
[ -f "$W/dir.v1/prog.cobi" ] && [ ! -e "$W/dir.cobi" ] || bad "$name: dir.v1/prog.cobi"

# An output that cannot be written: the message, status 255, no file left,
# and an existing file keeps its contents.
run "refused(missing dir)" -i prog.cbl -o nodir/x.cob
expect_rc 255
expect_err "output Error!"
[ -e "$W/nodir" ] && bad "$name: made a file"
run "refused(directory)" -i prog.cbl -o dir.v1
expect_rc 255
expect_err "output Error!"
echo old >"$W/kept.cob"
# A file size limit of 0 makes the write fail (the messages go through a
# pipe, which the limit does not stop).
rc=$( { (cd "$W" && ulimit -f 0 && trap '' XFSZ &&
        exec "$P" -i prog.cbl -o kept.cob) 2>&1 >/dev/null; echo $? >"$W/rc"; } |
      cat >"$W/err"; cat "$W/rc")
name="refused(write fails)"
expect_rc 255
expect_err "output Error!"
[ "$(cat "$W/kept.cob")" = old ] || bad "$name: the existing file changed"
ls "$W" | grep -q '^kept.cob.' && bad "$name: a temporary file is left"

# A statement that the emitter does not write: its message, status 255 and
# no file.
printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. STK.\n       PROCEDURE DIVISION.\n           STACK-ADDR\n           STOP RUN.\n' >"$W/stk.cbl"
run "unwritable statement" -i stk.cbl
expect_rc 255
expect_err "** Creating Source Error ** stk.cbl(4.12-4.22): STACK-ADDR at line 4 is not written"
[ -e "$W/stk.cobi" ] && bad "$name: wrote a file"

# "-ms": the converter gets exactly "-ms" and the later arguments from its
# first place on, and its status is qmcbpp's.
run "ms(no home)" -ms -i prog.cbl -o prog.cobi
expect_rc 255
expect_err "can't find evironment path 'QMCONV_HOME'."
printf '%s\n' -ms -i prog.cbl -o prog.cobi >"$W/want"
(cd "$W" && QMCONV_HOME="$CONV" QMCONV_RECORD="$W/rec" QMCONV_STATUS=3 \
  bash -c 'exec -a dummy "$0" "$@"' "$P" -ms -i prog.cbl -o prog.cobi) \
  >"$W/out" 2>"$W/err"
rc=$?
name="ms(as the driver runs it)"
expect_rc 3
cmp -s "$W/want" "$W/rec" || { bad "$name: forwarded"; cat "$W/rec"; }
printf '%s\n' -ms -i a -o b -h >"$W/want"
(cd "$W" && QMCONV_HOME="$CONV" QMCONV_RECORD="$W/rec" \
  "$P" --enable-rw -ms -i a -o b -h) >"$W/out" 2>"$W/err"
rc=$?
name="ms(after an option)"
expect_rc 0
cmp -s "$W/want" "$W/rec" || { bad "$name: forwarded"; cat "$W/rec"; }

[ $fail = 0 ] && echo "ok   qmcbpp command line"
exit $fail
