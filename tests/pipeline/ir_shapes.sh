#!/bin/sh
# IR shapes of the program frame: each NAME.cbl of the folder is compiled
# with qmcbc (options from NAME.opts, default none) and every line of
# NAME.expect must occur in the disassembled module; lines starting with "!"
# must not occur.
# Arguments: the build tree and the folder.
B=$1
F=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B"
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fail=0
for src in "$F"/*.cbl; do
  name=$(basename "$src" .cbl)
  opts=
  [ -f "$F/$name.opts" ] && opts=$(cat "$F/$name.opts")
  if ! (cd "$F" && "$B/bin/qmcbc" -i "$name.cbl" -o "$W/$name.bc" $opts) >"$W/err" 2>&1; then
    echo "FAIL $name: does not compile"; cat "$W/err"; fail=1; continue
  fi
  /usr/lib/llvm-14/bin/llvm-dis "$W/$name.bc" -o "$W/$name.ll"
  bad=0
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    case $line in
    !*) grep -qF -- "${line#!}" "$W/$name.ll" &&
          { echo "FAIL $name: has ${line#!}"; bad=1; } ;;
    *) grep -qF -- "$line" "$W/$name.ll" ||
          { echo "FAIL $name: lacks $line"; bad=1; } ;;
    esac
  done <"$F/$name.expect"
  [ $bad = 0 ] && echo "ok   $name" || fail=1
done
exit $fail
