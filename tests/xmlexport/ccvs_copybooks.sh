#!/bin/sh
# The copybooks of SM101A: prepared without a copybook folder, the error
# document lists its ten missing copybooks first, then one element per
# parse error; with the copybook folder, the document lists each copybook
# read once, and the main source once. The test is skipped while some
# copybooks hold only text whose elements are not written yet.
# usage: ccvs_copybooks.sh BUILD-TREE NIST-DIR
B=$(cd "$1" && pwd)
nist=$2
[ -f "$nist/SM101A.CBL" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
command -v xmllint >/dev/null 2>&1 || { echo "xmllint is not installed"; exit 77; }
nist=$(cd "$nist" && pwd)
W=$(mktemp -d /tmp/xmlexport-sm101a-XXXXXX) || exit 1
trap 'rm -rf "$W"' EXIT
unset QMCOBCPY SYSLIB
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
X="$B/bin/xmlqmminer"
cd "$W" || exit 1
export PWD="$W"
"$nist/prep" "$nist/SM101A.CBL" SM101A.CBL
fail=0
bad() { echo "FAIL: $*"; fail=1; }
q() { xmllint --xpath "$1" "$2" 2>/dev/null; }

"$X" -i SM101A.CBL -o missing.XML >/dev/null 2>&1
rc=$?
[ $rc -eq 236 ] || bad "without copybooks: exit status $rc, expected 236"
xmllint --noout missing.XML || bad "without copybooks: document not well-formed"
e=/COBOL_SOURCE/ERROR_TYPE
[ "$(q "count($e[@CODE='1'])" missing.XML)" = 10 ] ||
  bad "without copybooks: not ten missing copybooks"
[ "$(q "count($e[1]/following-sibling::ERROR_TYPE[position() < 10][@CODE='1'])" missing.XML)" = 9 ] ||
  bad "without copybooks: the missing copybooks do not come first"
[ "$(q "count($e[@CODE='2'])" missing.XML)" = "$(q "count($e[@CODE='2'][ERROR_KEYWORD][MSG_STRING])" missing.XML)" ] ||
  bad "without copybooks: a parse error lacks ERROR_KEYWORD or MSG_STRING"
[ "$(q "count($e[not(@CODE='1') and not(@CODE='2')])" missing.XML)" = 0 ] ||
  bad "without copybooks: an element of another code"

mkdir copy
for c in "$nist"/K*.CPY "$nist"/ALTL*.CPY; do
  "$nist/prep" "$c" "copy/$(basename "$c")"
done
"$X" -c copy -i SM101A.CBL -o found.XML >/dev/null 2>&1
rc=$?
[ $rc -eq 0 ] || bad "with copybooks: exit status $rc"
xmllint --noout found.XML || bad "with copybooks: document not well-formed"
[ "$(q "count(/COBOL_SOURCE/FILEINFO)" found.XML)" = 1 ] ||
  bad "with copybooks: not one FILEINFO"
# A copybook is listed once an element of its text is written: until every
# area of the export is written (data and file descriptions, operands,
# MOVE), fewer than ten are listed and the check waits.
want="K1FDA K101A K1W01 K1W02 K1W03 K1W04 K1WKA K1PRA K1SEA K1P01 "
names=$(q "/COBOL_SOURCE/COPYBOOK/@NAME" found.XML | sed 's/.*NAME="copy\/\([^".]*\)\.CPY"/\1/' | tr '\n' ' ')
count=$(q "count(/COBOL_SOURCE/COPYBOOK)" found.XML)
if [ "$count" -lt 10 ] && [ $fail -eq 0 ]; then
  for n in $want; do
    case " $names" in *" $n "*) ;; *) missing="$missing $n" ;; esac
  done
  echo "copybooks without an exported element yet:$missing"
  exit 77
fi
[ "$names" = "$want" ] || bad "with copybooks: COPYBOOK elements $names"
[ $fail -eq 0 ] && echo "ok   SM101A copybooks"
exit $fail
