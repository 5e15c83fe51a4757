#!/bin/sh
# qmesql: its messages and exit statuses and the names of its output or,
# with "golden" as third argument, its output for golden sources compared
# byte for byte. Each case runs in a fresh scratch folder that holds copies
# of the sources it names.
# Arguments: the build tree, this script's folder, and "golden" or nothing.
B=$1
D=$2
MODE=$3
Q="$B/bin/qmesql"
if [ ! -x "$Q" ]; then
  echo "skipped: $Q is not built (it needs the source emitter)"
  exit 77
fi
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fail=0

# The scratch folder: the plain program under several names, and a source
# with a syntax error.
scratch() {
  rm -rf "$W/s"
  mkdir -p "$W/s/src" "$W/s/dir.v2"
  for f in prog.cbl src/prog.cbl PROG prog dir.v2/prog; do
    cp "$D/fixtures/plain.cbl" "$W/s/$f"
  done
  cp "$D/fixtures/reach.cbl" "$W/s/reach.cbl"
  printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. BAD.\n       PROCEDURE DIVISION.\n           MOVE TO.\n' >"$W/s/bad.cbl"
  (cd "$W/s" && find . -type f | sort) >"$W/before"
}

# expect NAME STATUS STDOUT STDERR FILES -- ARGS...: runs qmesql with ARGS in
# the scratch folder; its status, its standard output and error (printf
# formats) must be as given, and FILES (blank-separated, "-" for none) must
# be the only files it created. With TAIL=1 the standard error need only end
# with STDERR (the parser's own messages come first).
expect() {
  name=$1 want=$2 out=$3 err=$4 files=$5
  shift 6
  scratch
  (cd "$W/s" && "$Q" "$@") >"$W/out" 2>"$W/err"
  got=$?
  printf "$out" >"$W/out.want"
  printf "$err" >"$W/err.want"
  [ "${TAIL:-0}" = 1 ] && tail -c "$(wc -c <"$W/err.want")" "$W/err" >"$W/err.tail" &&
    mv "$W/err.tail" "$W/err"
  (cd "$W/s" && find . -type f | sort) | comm -13 "$W/before" - >"$W/new"
  : >"$W/new.want"
  [ "$files" = - ] || for f in $files; do echo "./$f"; done | sort >"$W/new.want"
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; cat "$W/err"; fail=1
  elif ! cmp -s "$W/out" "$W/out.want"; then
    echo "FAIL $name: standard output differs"; diff "$W/out.want" "$W/out"; fail=1
  elif ! cmp -s "$W/err" "$W/err.want"; then
    echo "FAIL $name: standard error differs"; diff "$W/err.want" "$W/err"; fail=1
  elif ! cmp -s "$W/new" "$W/new.want"; then
    echo "FAIL $name: files written differ"; diff "$W/new.want" "$W/new"; fail=1
  else
    echo "ok   $name"
  fi
}

none='qmesql: 0 EXEC SQL statements marked, not translated\n'

if [ "$MODE" = golden ]; then
  # The goldens need an emitter that writes whole programs back: qmcbpp must
  # give the plain program back unchanged.
  scratch
  if ! (cd "$W/s" && "$B/bin/qmcbpp" -i prog.cbl -o emitted.cob) >/dev/null 2>&1 ||
     ! cmp -s "$W/s/emitted.cob" "$D/fixtures/plain.cbl"; then
    echo "skipped: the source emitter does not write plain.cbl back yet"
    exit 77
  fi
  # A program without EXEC SQL statements or WORKING-STORAGE comes back as
  # the emitter writes it; the EXEC SQL blocks of reach.cbl are followed by
  # the placeholder comments and its WORKING-STORAGE sections end with one.
  expect golden-plain 0 "" "$none" prog.cobi -- -i prog.cbl
  cmp -s "$W/s/prog.cobi" "$D/fixtures/plain.cbl" ||
    { echo "FAIL golden-plain: output differs"; diff "$D/fixtures/plain.cbl" "$W/s/prog.cobi"; fail=1; }
  [ "$fail" = 0 ] || exit 1
  expect golden-reach 0 "" 'qmesql: 18 EXEC SQL statements marked, not translated\n' reach.cobi -- -i reach.cbl
  cmp -s "$W/s/reach.cobi" "$D/golden/reach.cobi" ||
    { echo "FAIL golden-reach: output differs"; diff "$D/golden/reach.cobi" "$W/s/reach.cobi"; fail=1; }
  exit $fail
fi

help=' ESQL PreProcessor \n'
invalid='invalid option\n'
parse='Parsing Error !\n'

# Help and refused arguments: nothing is parsed or written.
expect no-arguments 255 "$help" "" - --
expect help-after-input 255 "$help" "" - -- -i missing.cbl -help
expect h 255 "$help" "" - -- -h
expect input-twice 255 "" "$invalid" - -- -i prog.cbl -i PROG
expect input-last 255 "" "$invalid" - -- -i
expect output-last 255 "" "$invalid" - -- -i prog.cbl -o
expect unknown 255 "" "$invalid" - -- -x

# Parse failures.
expect missing-input 255 'input file error!\n\n' "$parse" - -- -i missing.cbl
expect trace-alone 255 'input file error!\n\n' "$parse" - -- -trace
TAIL=1
expect syntax-error 255 "" "$parse" - -- -i bad.cbl
TAIL=0

# Output names: the suffix is cut within the file's own name only.
expect name-suffix 0 "" "$none" prog.cobi -- -i prog.cbl
expect name-folder 0 "" "$none" src/prog.cobi -- -i src/prog.cbl
expect name-plain 0 "" "$none" PROG.cobi -- -i PROG
expect name-dot-folder 0 "" "$none" prog.cobi -- -i ./prog
expect name-dotted-folder 0 "" "$none" dir.v2/prog.cobi -- -i dir.v2/prog
expect name-given 0 "" "$none" out.cob -- -i prog.cbl -o out.cob
expect name-dash 0 "" "$none" -x.cob -- -i prog.cbl -o -x.cob
expect unwritable 255 "" 'output Error!\n' - -- -i prog.cbl -o /nonexistent/dir/x.cob

# KEEP ... CURRENT WITHIN a set is taken as FIND CURRENT WITHIN is, and
# written back whole.
scratch
cp "$D/fixtures/KEEPWI/KEEPWI.cbl" "$W/s/"
(cd "$W/s" && "$Q" -i KEEPWI.cbl -o keepwi.cob) >"$W/out" 2>&1 ||
  { echo "FAIL keep-within: status $?"; cat "$W/out"; fail=1; }
grep -qx '           KEEP EXCLUSIVE CURRENT WITHIN EMP-SET.' "$W/s/keepwi.cob" 2>/dev/null &&
  echo "ok   keep-within" ||
  { echo "FAIL keep-within: the statement is not written back"; fail=1; }

# A program without EXEC SQL statements or WORKING-STORAGE comes out as the
# emitter writes it for qmcbpp.
expect emitter-output 0 "" "$none" prog.cobi -- -i prog.cbl
(cd "$W/s" && "$B/bin/qmcbpp" -i prog.cbl -o emitted.cob) >/dev/null 2>&1 &&
  cmp -s "$W/s/prog.cobi" "$W/s/emitted.cob" ||
  { echo "FAIL emitter-output: differs from what qmcbpp writes"; fail=1; }

exit $fail
