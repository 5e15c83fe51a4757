#!/bin/sh
# Checks every CCVS-85 program of the given modules with checker_tool and
# fails when any of them, valid programs all, gets an error of the data,
# file, environment and input-output checks (numbers 3101 to 3299, 3340,
# 3496, 3515, 3575 and 3576; the statement checks have tests of their own).
# A program that does not parse or convert is passed over (and named).
# Programs named in ccvs-known.txt beside this script are passed over.
#
# Options: --enable-rw is passed to checker_tool; --all-errors makes every
# error count; --known FILE names the programs to pass over instead of
# ccvs-known.txt. --all makes every error count and passes over the programs
# of ccvs-known.txt and of ccvs-known-all.txt; a program that does not parse
# must then be named in one of them, with its reason, or the test fails.
# usage: check-nist.sh [OPTION...] CHECKER_TOOL NIST_DIR PREFIX...
here=$(dirname "$0")
known="$here/ccvs-known.txt"
rows=' error (31[0-9][0-9]|32[0-9][0-9]|3340|3496|3515|3575|3576) '
all=0
toolopts=
while :; do
  case $1 in
    --enable-rw) toolopts="$toolopts $1"; shift ;;
    --all-errors) rows=' error [0-9]+ '; shift ;;
    --known) known=$2; shift 2 ;;
    --all) all=1; known="$known $here/ccvs-known-all.txt"
           rows=' error [0-9]+ '; shift ;;
    *) break ;;
  esac
done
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
    # shellcheck disable=SC2086
    reason=$(grep -h "^$name " $known 2>/dev/null | head -n 1)
    if [ -n "$reason" ]; then
      echo "known, passed over: $reason"
      continue
    fi
    "$nist/prep" "$src" "$work/$name" >/dev/null 2>&1 || continue
    out=$(cd "$work" && "$tool" $toolopts "$name" 2>&1)
    rc=$?
    if [ $rc -eq 77 ]; then
      echo "not parsed, passed over: $name"
      if [ $all -eq 1 ]; then
        echo "$name: does not parse and is not in the known lists"
        failed=1
      fi
    elif echo "$out" | grep -Eq "$rows"; then
      echo "$name: errors"
      echo "$out" | grep -E "$rows"
      failed=1
    else
      checked=$((checked + 1))
    fi
    rm -f "$work/$name"
  done
done
echo "$checked programs without an error of these checks"
[ $checked -gt 0 ] || [ $failed -ne 0 ] || exit 77
exit $failed
