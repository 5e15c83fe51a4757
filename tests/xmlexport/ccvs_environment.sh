#!/bin/sh
# Exports the CCVS-85 programs named in ccvs_environment.checks and holds
# their documents to its checks: each program must export with exit status
# 0, and each `EXPR = VALUE` must hold (`xmllint --xpath EXPR` prints
# VALUE). The checks of a PROGRAM+ line wait, and are counted as waiting,
# while the document holds no literal or data-reference element at all.
# usage: ccvs_environment.sh BUILD-TREE NIST-DIR
B=$(cd "$1" && pwd)
nist=$2
here=$(cd "$(dirname "$0")" && pwd)
checks="$here/ccvs_environment.checks"
[ -x "$nist/prep" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
command -v xmllint >/dev/null 2>&1 || { echo "xmllint is not installed"; exit 77; }
nist=$(cd "$nist" && pwd)
W=$(mktemp -d /tmp/xmlexport-ccvsenv-XXXXXX) || exit 1
trap 'rm -rf "$W"' EXIT
unset QMCOBCPY SYSLIB
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
cd "$W" || exit 1
export PWD="$W"
mkdir copy
for c in "$nist"/K*.CPY "$nist"/ALTL*.CPY; do
  [ -f "$c" ] && "$nist/prep" "$c" "copy/$(basename "$c")"
done
env=/COBOL_SOURCE/PROGRAM/ENVIRONMENT_DIVISION
fail=0 held=0 waiting=0
for name in $(awk '/^#/ || !NF || $1 == "keep" { next }
                  { sub(/\+$/, "", $1); if (!seen[$1]++) print $1 }' "$checks"); do
  src="$nist/$name.CBL"
  [ -f "$src" ] || { echo "FAIL $name: no $src"; fail=1; continue; }
  keep=$(awk -v n="$name" '$1 == "keep" && $2 == n { print $3 }' "$checks")
  if [ -n "$keep" ]; then
    sed -E "s/^(.{6})[$keep]/\\1 /" "$src" >raw.CBL
    "$nist/prep" raw.CBL "$name.CBL"
  else
    "$nist/prep" "$src" "$name.CBL"
  fi
  "$B/bin/xmlqmminer" -c copy -i "$name.CBL" -o "$name.XML" >"$name.log" 2>&1
  rc=$?
  if [ $rc -ne 0 ] || ! xmllint --noout "$name.XML" 2>/dev/null; then
    echo "FAIL $name: exit status $rc or no well-formed document"
    head -5 "$name.log"
    fail=1
    continue
  fi
  operands=$(xmllint --xpath "boolean(//VALUE|//FIGURATIVE_CONSTANT|//DATA_IDENTIFIER)" "$name.XML" 2>/dev/null)
  grep -E "^$name\\+? " "$checks" >lines
  while IFS= read -r line; do
    rest=${line#* }
    expr=$(printf '%s' "${rest%% = *}" | sed "s#~#$env#g")
    value=${rest#* = }
    case $line in
    "$name+ "*) [ "$operands" = true ] || { waiting=$((waiting + 1)); continue; } ;;
    esac
    result=$(xmllint --xpath "$expr" "$name.XML" 2>/dev/null)
    if [ "$result" = "$value" ]; then
      held=$((held + 1))
    else
      echo "FAIL $name: $expr gives \"$result\", expected \"$value\""
      fail=1
    fi
  done <lines
done
echo "$held checks hold, $waiting wait for the operand elements"
exit $fail
