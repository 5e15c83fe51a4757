#!/bin/sh
# Compiles each NAME.cbl of a folder to bitcode with qmcbc and checks the
# disassembly against NAME.expect: lines "COUNT<TAB>PATTERN", the number of
# lines matching the extended regular expression PATTERN.
# Usage: check_ir.sh BUILD-TREE IR-DIR [NAME...] (all of IR-DIR without names)
B=$1
D=$2
shift 2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fail=0
[ $# -eq 0 ] && set -- $(cd "$D" && ls *.cbl | sed 's/\.cbl$//')
for name in "$@"; do
  src="$D/$name.cbl"
  if ! "$B/bin/qmcbc" -i "$src" -o "$W/$name.bc" >"$W/cerr" 2>&1; then
    echo "FAIL $name: does not compile"; cat "$W/cerr"; fail=1; continue
  fi
  llvm-dis-14 "$W/$name.bc" -o "$W/$name.ll" || { fail=1; continue; }
  ok=1
  tab=$(printf '\t')
  while IFS="$tab" read -r want pattern; do
    case "$want" in ''|'#'*) continue ;; esac
    got=$(grep -cE -- "$pattern" "$W/$name.ll")
    if [ "$got" != "$want" ]; then
      echo "FAIL $name: '$pattern' matches $got lines, expected $want"
      ok=0; fail=1
    fi
  done <"$D/$name.expect"
  [ $ok = 1 ] && echo "ok   $name"
done
exit $fail
