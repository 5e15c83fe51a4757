#!/bin/sh
# Exports the CCVS-85 programs named in ccvs_tags.counts (beside this
# script) and compares the statement elements of each document with the
# counts recorded there. Each program must export with exit status 0. Every
# tag that the file counts anywhere is checked in every program (absent
# means 0). While the document holds no IF_STATEMENT although the source
# has IF statements, the statements nested in IF and the other control
# statements cannot be reached, so a count may then be lower but never
# higher; otherwise it must be equal. RW programs are read with -rw.
# usage: ccvs_tags.sh BUILD-TREE NIST-DIR
B=$(cd "$1" && pwd)
nist=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ccvs_setup.sh"
counts="$here/ccvs_tags.counts"
tags=$(grep -v '^#' "$counts" | tr ' ' '\n' | grep = | sed 's/=.*//' | sort -u)
fail=0
grep -v '^#' "$counts" | while read -r name rest; do
  [ -n "$name" ] || continue
  opts=
  case $name in RW*) opts=-rw ;; esac
  "$nist/prep" "$nist/$name.CBL" "$name.CBL" || { echo "FAIL $name: no source"; exit 1; }
  # shellcheck disable=SC2086
  "$X" -c copy $opts -i "$name.CBL" -o "$name.XML" >"$name.log" 2>&1
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL $name: exit status $rc"
    head -5 "$name.log"
    exit 1
  fi
  partial=
  if ! grep -q '<IF_STATEMENT[ >/]' "$name.XML" &&
     grep -v '^.\{6\}[*/]' "$name.CBL" | grep -q '[ .]IF '; then
    partial=yes
  fi
  for tag in $tags; do
    want=$(echo " $rest " | sed -n "s/.* $tag=\([0-9]*\) .*/\1/p")
    [ -n "$want" ] || want=0
    got=$(grep -c "<$tag[ >/]" "$name.XML")
    if [ "$got" -gt "$want" ] || { [ -z "$partial" ] && [ "$got" -ne "$want" ]; }; then
      echo "FAIL $name: $got $tag, expected $want${partial:+ at most}"
      exit 1
    fi
  done
  echo "ok   $name${partial:+ (statements under IF not counted)}"
  rm -f "$name.CBL" "$name.XML" "$name.log"
done || fail=1
exit $fail
