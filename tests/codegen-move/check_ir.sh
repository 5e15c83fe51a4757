#!/bin/sh
# Compiles each ir/NAME.cbl to bitcode with qmcbc, disassembles it and checks
# the lines of ir/NAME.match against the text:
#   + REGEX    some line matches
#   - REGEX    no line matches
#   = N REGEX  exactly N lines match
# Usage: check_ir.sh BUILD-TREE IR-DIR
B=$1
D=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B"
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fail=0
for match in "$D"/*.match; do
  name=$(basename "$match" .match)
  opts=
  [ -f "$D/$name.opts" ] && opts=$(cat "$D/$name.opts")
  if ! "$B/bin/qmcbc" $opts -i "$D/$name.cbl" -o "$W/$name.bc" >"$W/cerr" 2>&1 ||
     ! /usr/lib/llvm-14/bin/llvm-dis "$W/$name.bc" -o "$W/$name.ll"; then
    echo "FAIL $name: does not compile"; cat "$W/cerr"; fail=1; continue
  fi
  bad=0
  while IFS= read -r line; do
    kind=${line%% *}
    rest=${line#* }
    case $kind in
    +) grep -Eq -- "$rest" "$W/$name.ll" || { echo "FAIL $name: nothing matches $rest"; bad=1; } ;;
    -) ! grep -Eq -- "$rest" "$W/$name.ll" || { echo "FAIL $name: unexpected $rest"; bad=1; } ;;
    =) n=${rest%% *}; re=${rest#* }
       got=$(grep -Ec -- "$re" "$W/$name.ll")
       [ "$got" = "$n" ] || { echo "FAIL $name: $got lines match $re, expected $n"; bad=1; } ;;
    *) ;;
    esac
  done <"$match"
  [ $bad -eq 0 ] && echo "ok   $name" || fail=1
done
exit $fail
