#!/bin/sh
# Exports the CCVS-85 programs of the given modules with xmlqmminer. Every
# program that `xmlqmminer -op` accepts must export with exit status 0 and a
# document that `xmllint --noout` accepts, unless ccvs_export.known beside
# this script names it (with its reason). Each program is prepared with the
# suite's prep, and so is each copybook (K*.CPY, ALTL*.CPY), into a folder
# given by -c. The RW programs are read with -rw. When XMLEXPORT_DOC_CHECK
# names a script, each document must also pass it (script DOC, exit 0). A
# program with a file ccvs/NAME.xpath beside this script must also give its
# recorded values, as the lines of a fixture's .xpath file.
# usage: ccvs_export.sh BUILD-TREE NIST-DIR MODULE...
B=$(cd "$1" && pwd)
nist=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
command -v xmllint >/dev/null 2>&1 || { echo "xmllint is not installed"; exit 77; }
. "$here/ccvs_setup.sh"
known="$here/ccvs_export.known"
fail=0 exported=0 refused=0
for module in "$@"; do
  opts=
  [ "$module" = RW ] && opts=-rw
  for src in "$nist/$module"*.CBL; do
    [ -f "$src" ] || continue
    name=$(basename "$src" .CBL)
    "$nist/prep" "$src" "$name.CBL" || continue
    # shellcheck disable=SC2086
    if ! "$X" -op -c copy $opts -i "$name.CBL" >/dev/null 2>&1; then
      refused=$((refused + 1))
      rm -f "$name.CBL" "$name.CBL.XML"
      continue
    fi
    # shellcheck disable=SC2086
    "$X" -c copy $opts -i "$name.CBL" -o "$name.XML" >"$name.log" 2>&1
    rc=$?
    why=
    if [ $rc -ne 0 ]; then
      why="exit status $rc"
    elif ! xmllint --noout "$name.XML" 2>"$name.lint"; then
      why="document not well-formed: $(head -2 "$name.lint")"
    elif [ -n "$XMLEXPORT_DOC_CHECK" ] &&
      ! sh "$XMLEXPORT_DOC_CHECK" "$name.XML" >"$name.lint" 2>&1; then
      why="document check failed: $(head -3 "$name.lint")"
    elif [ -f "$here/ccvs/$name.xpath" ]; then
      # The counts recorded for the program, checked as a fixture's are.
      cp "$name.CBL" "$name.cbl" && cp "$here/ccvs/$name.xpath" .
      echo "-c copy $opts" >"$name.opts"
      sh "$here/run_xml.sh" "$B" "$W" "$name" >"$name.check" 2>&1 ||
        why=$(head -1 "$name.check")
      rm -f "$name.cbl" "$name.xpath" "$name.opts" "$name.check"
    fi
    if [ -z "$why" ]; then
      exported=$((exported + 1))
    elif grep -q "^$name " "$known" 2>/dev/null; then
      echo "known: $(grep "^$name " "$known")"
    else
      echo "FAIL $name: $why"
      head -5 "$name.log"
      fail=1
    fi
    rm -f "$name.CBL" "$name.XML" "$name.log" "$name.lint"
  done
done
echo "$exported programs exported, $refused not accepted by -op"
[ $exported -gt 0 ] || [ $fail -ne 0 ] || exit 77
exit $fail
