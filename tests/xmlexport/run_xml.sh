#!/bin/sh
# Runs xmlqmminer on fixture programs and checks its documents.
# Usage: run_xml.sh BUILD-TREE FIXTURE-DIR [NAME...]
# For each NAME.cbl (all of FIXTURE-DIR without names), in FIXTURE-DIR and
# without QMCOBCPY and SYSLIB: `xmlqmminer -i NAME.cbl -o DOC` followed by
# the options of NAME.opts, when present. Then:
#   - the exit status must be NAME.rc (0 when there is no such file);
#   - the standard error must hold every line of NAME.err, when present;
#   - a document that was written must pass `xmllint --noout`;
#   - NAME.xml, when present, must equal the document byte for byte or, with
#     NAME.sel (an XPath), the nodes it selects as `xmllint --xpath` prints
#     them;
#   - each line `EXPR = VALUE` of NAME.xpath (split at its last " = "), when
#     present: `xmllint --xpath EXPR` must print VALUE (use count(), name()
#     or string() for plain values).
B=$(cd "$1" && pwd)
F=$(cd "$2" && pwd)
shift 2
command -v xmllint >/dev/null 2>&1 || { echo "xmllint is not installed"; exit 77; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset QMCOBCPY SYSLIB
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
[ $# -eq 0 ] && set -- $(cd "$F" && ls *.cbl | sed 's/\.cbl$//')
fail=0
for name in "$@"; do
  doc="$W/$name.XML"
  opts=
  [ -f "$F/$name.opts" ] && opts=$(cat "$F/$name.opts")
  # shellcheck disable=SC2086
  (cd "$F" && PWD="$F" "$B/bin/xmlqmminer" -i "$name.cbl" -o "$doc" $opts) \
    >"$W/$name.stdout" 2>"$W/$name.stderr"
  got=$?
  want=0
  [ -f "$F/$name.rc" ] && want=$(cat "$F/$name.rc")
  why=
  if [ "$got" != "$want" ]; then
    why="exit status $got, expected $want"
  elif [ -f "$F/$name.err" ] && ! (while IFS= read -r line; do
      grep -Fxq -- "$line" "$W/$name.stderr" || exit 1; done <"$F/$name.err"); then
    why="standard error lacks a line of $name.err"
  elif [ -f "$doc" ] && ! xmllint --noout "$doc" 2>"$W/lint"; then
    why="the document is not well-formed: $(head -3 "$W/lint")"
  elif [ -f "$F/$name.xml" ] && [ ! -f "$doc" ]; then
    why="no document written"
  elif [ -f "$F/$name.xml" ]; then
    if [ -f "$F/$name.sel" ]; then
      xmllint --xpath "$(cat "$F/$name.sel")" "$doc" >"$W/got" 2>/dev/null
    else
      cp "$doc" "$W/got"
    fi
    if ! cmp -s "$F/$name.xml" "$W/got"; then
      why="document differs from $name.xml:
$(diff "$F/$name.xml" "$W/got" | head -20)"
    fi
  fi
  if [ -z "$why" ] && [ -f "$F/$name.xpath" ]; then
    while IFS= read -r line; do
      [ -z "$line" ] && continue
      expr=${line% = *}
      value=${line##* = }
      result=$(xmllint --xpath "$expr" "$doc" 2>/dev/null)
      if [ "$result" != "$value" ]; then
        why="$expr gives \"$result\", expected \"$value\""
        break
      fi
    done <"$F/$name.xpath"
  fi
  if [ -n "$why" ]; then
    echo "FAIL $name: $why"
    cat "$W/$name.stderr"
    fail=1
  else
    echo "ok   $name"
  fi
done
exit $fail
