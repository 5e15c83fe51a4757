#!/bin/sh
# Compiles each NAME.cbl of a folder to bitcode with qmcbc (options from
# NAME.opts), disassembles it and checks the text with LLVM's FileCheck
# against NAME.check.
# How NAME.check is read: see filecheck.sh.
# Usage: ir_filecheck.sh BUILD-TREE IR-DIR [NAME...] (all of IR-DIR without names)
# Exits 77 (skipped) when FileCheck is not installed.
B=$1
D=$2
shift 2
. "$(dirname "$0")/filecheck.sh"
if [ ! -x "$FILECHECK" ]; then
  echo "no FileCheck in $LLVM_BIN (package llvm-14-tools): skipped"
  exit 77
fi
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B"
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
[ $# -eq 0 ] && set -- $(cd "$D" && ls *.cbl | sed 's/\.cbl$//')
fail=0
for name in "$@"; do
  check="$D/$name.check"
  if [ ! -f "$check" ]; then
    echo "FAIL $name: no $name.check"; fail=1; continue
  fi
  opts=
  [ -f "$D/$name.opts" ] && opts=$(cat "$D/$name.opts")
  if ! (cd "$D" && "$B/bin/qmcbc" $opts -i "$name.cbl" -o "$W/$name.bc") >"$W/cerr" 2>&1 ||
     ! "$LLVM_BIN/llvm-dis" "$W/$name.bc" -o "$W/$name.ll" 2>>"$W/cerr"; then
    echo "FAIL $name: does not compile"; cat "$W/cerr"; fail=1; continue
  fi
  if filecheck "$check" "$W/$name.ll" >"$W/fcout"; then
    echo "ok   $name"
  else
    echo "FAIL $name:"; cat "$W/fcout"; fail=1
  fi
done
exit $fail
