#!/bin/sh
# The command line of xmlqmminer: arguments, help and version, output
# names, result codes and their messages, and the modes that write no
# document. Sources are the files of cli/ (copied to a work folder).
# usage: command_line.sh BUILD-TREE
B=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
command -v xmllint >/dev/null 2>&1 || { echo "xmllint is not installed"; exit 77; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset QMCOBCPY SYSLIB
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
X="$B/bin/xmlqmminer"
cp -r "$here/cli/." "$W/"
cd "$W" || exit 1
export PWD="$W"
fail=0

# run ARGS...: runs xmlqmminer in the work folder; sets rc, out, err.
run() {
  "$X" "$@" >"$W/.out" 2>"$W/.err"
  rc=$?
  out=$(cat "$W/.out")
  err=$(cat "$W/.err")
}
bad() { echo "FAIL: $*"; echo "  stdout: $out"; echo "  stderr: $err"; fail=1; }
# expect CASE RC: the exit status of the last run.
expect() { [ "$rc" = "$2" ] || bad "$1: exit status $rc, expected $2"; }
# documents: the documents in the work folder, by name.
documents() { ls "$W" | grep -E '\.(XML|xml)$' | tr '\n' ' '; }

run
expect "no arguments" 255
[ -z "$out" ] || bad "no arguments: output on stdout"
[ "$err" = "REDOZIVERO ERR RET-CODE : => -1" ] || bad "no arguments: stderr"

for args in "-x" "-i src/PAY01.cbl -i src/PAY01.cbl" "-v V.xml -i src/PAY01.cbl" \
            "-i src/PAY01.cbl -o"; do
  # shellcheck disable=SC2086
  run $args
  expect "$args" 255
  [ "$err" = "invalid option
REDOZIVERO ERR RET-CODE : => -1" ] || bad "$args: stderr"
done

help="------------------- COBOL PARSER --------------------
Version    : *
Commit Tag : *
------------------- OPTION LIST  --------------------
--help                : show this message
--version             : show version information
-i [input file name]  : specify input file
-o [output file name] : specify output file, if file name is stdout then emit result into standard output
-copyroot [copy directory name]   : specify parent directory of copybook directories
-remove-loc=[true, false]         : remove location attribute(default is true) 
-rw : parse cobol report writer
-osvs : parse os/vs cobol
-vf : variable-format option (extend maximum source line)
-ignorecase : find copyobject regardless of case
-----------------------------------------------------"
version="------------------- COBOL PARSER --------------------
Version    : *
Commit Tag : *
-----------------------------------------------------"
# same TEXT PATTERN: the text has the pattern's lines, "*" standing for a
# non-empty value.
same() {
  [ "$(printf '%s\n' "$1" | wc -l)" = "$(printf '%s\n' "$2" | wc -l)" ] || return 1
  printf '%s\n' "$1" > "$W/.got"
  printf '%s\n' "$2" | while IFS= read -r want; do
    IFS= read -r got <&3
    case $want in
      *': *') [ "${got#"${want%\*}"}" != "$got" ] && [ -n "${got#"${want%\*}"}" ] || exit 1 ;;
      *) [ "$got" = "$want" ] || exit 1 ;;
    esac
  done 3<"$W/.got"
}
run --help
expect "--help" 0
same "$out" "$help" || bad "--help: the help text differs"
run --version
expect "--version" 0
same "$out" "$version" || bad "--version: the version text differs"
run --version --help -i src/PAY01.cbl
expect "--version --help -i" 0
same "$out" "$version" || bad "--version --help -i: not the version text alone"
[ -z "$(documents)" ] || bad "help and version wrote a document: $(documents)"

run -i src/PAY01.cbl
expect "default name" 0
[ -f PAY01.cbl.XML ] || bad "default name: no PAY01.cbl.XML"
[ "$(xmllint --xpath 'string(/COBOL_SOURCE/@FILE)' PAY01.cbl.XML)" = src/PAY01.cbl ] ||
  bad "default name: FILE is not src/PAY01.cbl"
grep -q '^<!--src/PAY01.cbl-->$' PAY01.cbl.XML || bad "default name: comment"

run -i src/PAY01.cbl -o stdout
expect "-o stdout" 0
printf '%s\n' "$out" | xmllint --noout - 2>/dev/null || bad "-o stdout: no document on stdout"
printf '%s\n' "$out" | grep -q '<COBOL_SOURCE FILE="src/PAY01.cbl">' ||
  bad "-o stdout: not the document of src/PAY01.cbl"

# The parser's warnings go to the standard error stream when the document
# goes to the standard output.
run -i xml-stdout-warning.cbl -o stdout
expect "-o stdout with a warning" 0
printf '%s\n' "$out" | xmllint --noout - 2>/dev/null ||
  bad "-o stdout with a warning: the standard output is not the document"
printf '%s\n' "$err" | grep -q "^\*\* Warning \*\* (xml-stdout-warning.cbl:6" ||
  bad "-o stdout with a warning: no warning on the standard error stream"

# nested N: a program of N EVALUATE statements nested in one another.
nested() {
  awk -v n="$1" 'BEGIN {
    print "       IDENTIFICATION DIVISION."; print "       PROGRAM-ID. DEEP."
    print "       DATA DIVISION."; print "       WORKING-STORAGE SECTION."
    print "       01  X PIC 9 VALUE 1."; print "       PROCEDURE DIVISION."
    for (i = 0; i < n; i++) print "           EVALUATE X WHEN 1"
    print "           DISPLAY X"
    for (i = 0; i < n; i++) print "           END-EVALUATE"
    print "           STOP RUN." }' >"deep$1.cbl"
}
# The document grows linearly with the nesting: the indentation is capped.
nested 500
nested 1000
run -i deep500.cbl -o deep500.XML
expect "nested 500" 0
run -i deep1000.cbl -o deep1000.XML
expect "nested 1000" 0
s1=$(wc -c <deep500.XML)
s2=$(wc -c <deep1000.XML)
[ $((s2 * 10)) -le $((s1 * 22)) ] ||
  bad "nesting 1000 gives $s2 bytes against $s1 for 500: not linear"
rm -f deep500.XML deep1000.XML
# A document that does not fit in the memory the process may take is a
# failure with a message, never an abort.
if [ -z "$QMCOB_SANITIZED" ]; then
  nested 8000
  (ulimit -v 100000; exec "$X" -i deep8000.cbl -o deep8000.XML) >/dev/null 2>"$W/.err"
  rc=$?
  err=$(cat "$W/.err")
  case $rc in
  0) xmllint --noout deep8000.XML 2>/dev/null || bad "nested 8000: not well-formed" ;;
  224 | 255) printf '%s\n' "$err" | grep -q '^\[REDOZIVERO\]' ||
      bad "nested 8000 in little memory: no message" ;;
  *) bad "nested 8000 in little memory: exit status $rc" ;;
  esac
  rm -f deep8000.XML
fi

run -i src/PAY01.cbl -o /nonexistent/dir/X.XML
expect "unwritable output" 224
[ "$err" = "[REDOZIVERO][XML]-E-: cannot write /nonexistent/dir/X.XML: No such file or directory
REDOZIVERO ERR RET-CODE : => -32" ] || bad "unwritable output: stderr"
[ ! -e /nonexistent/dir/X.XML ] || bad "unwritable output: a file was written"

# A write that fails half-way (file-size limit 0) keeps the earlier file.
echo earlier > X.XML
(ulimit -f 0; trap '' XFSZ; exec "$X" -i src/PAY01.cbl -o X.XML) >/dev/null 2>"$W/.err"
rc=$?
err=$(cat "$W/.err")
expect "failed write" 224
[ "$(cat X.XML)" = earlier ] || bad "failed write: X.XML changed"
[ "$(ls -a "$W" | grep -c '^\.X\.XML\.')" = 0 ] || bad "failed write: a temporary file stays"
rm -f X.XML

run -op -i missing.cbl
expect "-op, missing input" 225
printf '%s\n%s\n' "$out" "$err" | grep -qx 'input file error!' || bad "-op, missing input: no message"
run -i missing.cbl
expect "missing input" 225

cp src/PAY01.cbl same.cbl
run -i same.cbl -o same.cbl
expect "-o naming the input" 255
cmp -s same.cbl src/PAY01.cbl || bad "-o naming the input: the source changed"
printf '%s\n' "$err" | grep -q 'the output file is the input file' || bad "-o naming the input: no message"
ln same.cbl link.cbl
run -i link.cbl -o "$W/same.cbl"
expect "-o naming the input through a link" 255
cmp -s same.cbl src/PAY01.cbl || bad "-o naming the input through a link: the source changed"
rm -f same.cbl link.cbl

rm -f ./*.XML
for opts in "" "-op"; do
  # shellcheck disable=SC2086
  run $opts -i notcobol.cbl
  expect "not COBOL $opts" 225
  [ "$(printf '%s\n' "$err" | tail -1)" = "REDOZIVERO ERR RET-CODE : => -31" ] ||
    bad "not COBOL $opts: stderr"
  [ -z "$(documents)" ] || bad "not COBOL $opts: a document was written"
done

run -sql -i src/PAY01.cbl
expect "-sql without blocks" 0
[ -z "$out" ] || bad "-sql without blocks: output"
run -op -sql -i src/PAY01.cbl
expect "-op -sql" 0
[ -z "$out" ] || bad "-op -sql: output"
[ -z "$(documents)" ] || bad "-sql wrote a document"

run -i syntax.cbl
expect "syntax error" 236
xmllint --xpath 'count(/COBOL_SOURCE/ERROR_TYPE[@CODE="2"])' syntax.cbl.XML | grep -qx 1 ||
  bad "syntax error: no error document"
rm -f syntax.cbl.XML
run -fujitsu -i syntax.cbl
expect "-fujitsu, syntax error" 0
[ "$(xmllint --xpath 'count(/COBOL_SOURCE/PROGRAM)' syntax.cbl.XML)" = 1 ] ||
  bad "-fujitsu, syntax error: no program document"

[ $fail -eq 0 ] && echo "ok   command line"
exit $fail
