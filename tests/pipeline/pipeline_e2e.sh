#!/bin/sh
# End to end: qmcbc's messages and exit statuses, and programs compiled with
# qmcob -x that run and exit with the expected status.
# Arguments: the build tree (used as QMCOB_HOME) and the fixture folder.
. "$(dirname "$0")/../common/suite_env.sh"
F=$2
fail=0
# The module checks use FileCheck (filecheck, LLVM_BIN).
. "$(dirname "$0")/../common/filecheck.sh"

# expect NAME STATUS STDERR-TEXT COMMAND...: the status, and a text stderr holds.
expect() {
  name=$1 want=$2 text=$3
  shift 3
  "$@" >"$W/out" 2>"$W/err"
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; cat "$W/err"; fail=1
  elif [ -n "$text" ] && ! grep -qF -- "$text" "$W/err"; then
    echo "FAIL $name: stderr lacks: $text"; cat "$W/err"; fail=1
  else
    echo "ok   $name"
  fi
}

# qmcbc alone.
expect usage 255 "Usage : $B/bin/qmcbc [file_name]" "$B/bin/qmcbc" -i
expect invalid 255 "qmcbc - invalid compile option" \
  "$B/bin/qmcbc" -i "$F/stoprun.cbl" -o "$W/x.bc" --bogus
expect exec 255 "[ERROR] Sourcecode contains 'EXEC STATEMENT'. Please precompile the sourcecode first!" \
  "$B/bin/qmcbc" -i "$F/exec.cbl" -o "$W/exec.bc"
[ -e "$W/exec.bc" ] && { echo "FAIL exec: bitcode written"; fail=1; }
expect checker 255 "error 1001" \
  "$B/bin/qmcbc" -i "$F/goback.cbl" -o "$W/chk.bc" --check-file-id
[ -e "$W/chk.bc" ] && { echo "FAIL checker: bitcode written"; fail=1; }
# A statement the generator cannot build stops the compilation with a message:
# XML GENERATE of a floating-point item.
expect xml-float 255 "XML GENERATE: the item F has no text form" \
  "$B/bin/qmcbc" -i "$F/xmlgen.cbl" -o "$W/xmlgen.bc"
[ -e "$W/xmlgen.bc" ] && { echo "FAIL xml-float: bitcode written"; fail=1; }
# XML PARSE in a contained program of a document larger than the XML-TEXT
# it shares with its outermost program.
expect xml-text 255 "XML PARSE: the document XDOC is larger than XML-TEXT" \
  "$B/bin/qmcbc" -i "$F/xmlnested.cbl" -o "$W/xmlnested.bc"
expect alter 0 "" "$B/bin/qmcbc" -i "$F/alter.cbl" -o "$W/alter.bc"
for stop in -t -s -pp; do
  expect "early$stop" 0 "" "$B/bin/qmcbc" -i "$F/display.cbl" -o "$W/early.bc" $stop
  [ -e "$W/early.bc" ] && { echo "FAIL early$stop: bitcode written"; fail=1; }
done

# A module without -x: the program and its CANCEL function, no main.
expect module 0 "" "$B/bin/qmcbc" -i "$F/goback.cbl" -o "$W/mod.bc"
"$LLVM_BIN/llvm-dis" "$W/mod.bc" -o "$W/mod.ll"
# The file is goback.cbl: the program is also callable as "goback", so its code
# is in the inner function and both names forward to it.
filecheck "$F/goback.module.check" "$W/mod.ll" || { echo "FAIL module"; fail=1; }

# With -x the program is "main" itself, with no CANCEL function.
expect main 0 "" "$B/bin/qmcbc" -i "$F/goback.cbl" -o "$W/main.bc" -x
"$LLVM_BIN/llvm-dis" "$W/main.bc" -o "$W/main.ll"
filecheck "$F/goback.main.check" "$W/main.ll" || { echo "FAIL main"; fail=1; }

# A program with ENTRY statements cannot be an executable's main program.
expect entry-main 255 "error 4109 : The program 'ENTRYEXE' has an ENTRY statement: the main program of an executable is entered at its start alone." \
  "$B/bin/qmcbc" -i "$F/entryexe.cbl" -o "$W/ee.bc" -x
[ -e "$W/ee.bc" ] && { echo "FAIL entry-main: bitcode written"; fail=1; }

# Debug information: llc is silent about it and the object verifies.
expect debug 0 "" "$B/bin/qmcbc" -i "$F/goback.cbl" -o "$W/dbg.bc" -x -g
expect debug-llc 0 "" /usr/lib/llvm-14/bin/llc -filetype=obj "$W/dbg.bc" -o "$W/dbg.o"
[ -s "$W/err" ] && { echo "FAIL debug-llc: llc warned"; cat "$W/err"; fail=1; }
expect debug-verify 0 "" /usr/lib/llvm-14/bin/llvm-dwarfdump --verify "$W/dbg.o"
# The same with data items of every kind described.
expect debug-data 0 "" "$B/bin/qmcbc" -i "$F/../ir/dbgdata.cbl" -o "$W/dd.bc" -x -g
expect debug-data-llc 0 "" /usr/lib/llvm-14/bin/llc -filetype=obj "$W/dd.bc" -o "$W/dd.o"
[ -s "$W/err" ] && { echo "FAIL debug-data-llc: llc warned"; cat "$W/err"; fail=1; }
expect debug-data-verify 0 "" /usr/lib/llvm-14/bin/llvm-dwarfdump --verify "$W/dd.o"

# Executables through the driver.
for prog in stoprun emptypd goback; do
  expect "build-$prog" 0 "" "$B/bin/qmcob" -x "$F/$prog.cbl" -o "$W/$prog"
  expect "run-$prog" 0 "" "$W/$prog"
done
exit $fail
