#!/bin/sh
# Report programs the checker refuses: each must stop qmcbc with exit
# status 255, the diagnostic given in bad/cases.txt and no bitcode. Then
# the shapes of generated modules: lists of one are single records, and only
# programs with report declaratives get an internal declaratives function.
# Usage: compile_checks.sh BUILD-TREE DIR
B=$1
D=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B"
fail=0
# The module checks use FileCheck (filecheck, LLVM_BIN).
. "$(dirname "$0")/../common/filecheck.sh"
while IFS='|' read -r name message; do
  case "$name" in ''|'#'*) continue ;; esac
  "$B/bin/qmcbc" -i "$D/bad/$name.cbl" -o "$W/$name.bc" --enable-rw -x \
    >"$W/out" 2>"$W/err"
  rc=$?
  if [ "$rc" != 255 ]; then
    echo "FAIL $name: exit status $rc, expected 255"; cat "$W/err"; fail=1
  elif ! grep -Fq -- "$message" "$W/err"; then
    echo "FAIL $name: no line \"$message\""; cat "$W/err"; fail=1
  elif [ -e "$W/$name.bc" ]; then
    echo "FAIL $name: bitcode written"; fail=1
  elif sed "s|$D/bad/$name\.cbl||g" "$W/err" |
      grep -q "Assert\|assert\|internal"; then
    echo "FAIL $name: an assertion or internal error"; cat "$W/err"; fail=1
  else
    echo "ok   $name"
  fi
done <"$D/bad/cases.txt"

# module PROGRAM: compiles programs/PROGRAM.cbl and disassembles it.
module() {
  "$B/bin/qmcbc" -i "$D/programs/$1.cbl" -o "$W/$1.bc" --enable-rw -x \
    >"$W/err" 2>&1 && "$LLVM_BIN/llvm-dis" "$W/$1.bc" -o "$W/$1.ll"
}
if ! module rcd_comma; then
  echo "FAIL rcd_comma: does not compile"; cat "$W/err"; fail=1
elif ! filecheck "$D/programs/rcd_comma.check" "$W/rcd_comma.ll"; then
  echo "FAIL rcd_comma: a declaratives function or a list of one"; fail=1
else
  echo "ok   rcd_comma module"
fi
if ! module rcd_decl; then
  echo "FAIL rcd_decl: does not compile"; cat "$W/err"; fail=1
elif ! filecheck "$D/programs/rcd_decl.check" "$W/rcd_decl.ll"; then
  echo "FAIL rcd_decl: no internal declaratives function"; fail=1
else
  echo "ok   rcd_decl module"
fi
exit $fail
