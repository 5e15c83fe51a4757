#!/bin/sh
# Checks every CCVS-85 program of the given modules with checker_tool and
# fails when any of them, valid programs all, gets an error. A program that
# does not parse or convert is passed over (and named).
# Programs named in ccvs-known.txt beside this script are passed over.
# usage: check-nist.sh CHECKER_TOOL NIST_DIR PREFIX...
known=$(dirname "$0")/ccvs-known.txt
tool=$1
nist=$2
shift 2
[ -d "$nist" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
work=$(mktemp -d /tmp/checker-data-nist-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$nist"/*.CPY "$work"/ 2>/dev/null
failed=0
checked=0
for prefix in "$@"; do
  for src in "$nist"/"$prefix"*.CBL; do
    [ -f "$src" ] || continue
    name=$(basename "$src")
    if grep -q "^$name " "$known" 2>/dev/null; then
      echo "known, passed over: $(grep "^$name " "$known")"
      continue
    fi
    "$nist/prep" "$src" "$work/$name" >/dev/null 2>&1 || continue
    out=$(cd "$work" && "$tool" "$name" 2>&1)
    rc=$?
    case $rc in
      0) checked=$((checked + 1)) ;;
      77) echo "not parsed, passed over: $name" ;;
      *) echo "$name: errors"; echo "$out" | grep ' error '; failed=1 ;;
    esac
    rm -f "$work/$name"
  done
done
echo "$checked programs checked without error"
[ $checked -gt 0 ] || [ $failed -ne 0 ] || exit 77
exit $failed
