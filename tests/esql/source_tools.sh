#!/bin/sh
# The source tools on two sources they must all treat alike.
# - unterm.cbl, an EXEC SQL block without END-EXEC: qmcbpp, qmesql and
#   xmlqmminer (under each dialect option) refuse it with the line where the
#   block begins and a failure status, writing no program text.
# - sqlinc/SQLCPY.cbl with QMCOBCPY naming sqlinc/members: the EXEC SQL
#   INCLUDE member and the COPY member are both brought in by each tool, and
#   the program qmesql writes compiles and prints "NONE 0100".
# - SQLMISS/SQLMISS.cbl with QMCOBCPY naming SQLMISS/copy: an EXEC SQL
#   INCLUDE member that is nowhere fails each tool as a missing COPY member
#   does, naming it.
# - IDMSCUT/IDMSCUT.cbl, a source that ends inside its COPY IDMS entry,
#   before the period: qmcbpp, qmesql and qmcob refuse it, naming the entry
#   and its line, and write no program text.
# Arguments: the build tree and this script's folder.
. "$(dirname "$0")/../common/suite_env.sh"
D=$2
for tool in qmcbpp qmesql xmlqmminer qmcob; do
  [ -x "$B/bin/$tool" ] || { echo "skipped: $tool is not built"; exit 77; }
done
unset QMCOBCPY SYSLIB DB2INCLUDE
# The case of the compiler's robustness fixtures.
cp "$D/../robust/cases/unterm.cbl" "$W/"
cp -r "$D/fixtures/sqlinc" "$D/fixtures/SQLMISS" "$D/fixtures/IDMSCUT" "$W/"
cd "$W" || exit 1
fail=0
bad() { echo "FAIL $name: $*"; sed 's/^/  /' "$W/err"; fail=1; }

# refuses NAME STATUS OUTPUT TOOL ARGS...: the tool ends with STATUS, names
# the block's file and line, and leaves no OUTPUT ("-": none to look for).
refuses() {
  name=$1 want=$2 output=$3
  shift 3
  rm -f "$output"
  "$@" >"$W/out" 2>"$W/err"
  got=$?
  [ "$got" = "$want" ] || bad "status $got, expected $want"
  grep -qF "EXEC block without END-EXEC (unterm.cbl:9.12)" "$W/err" ||
    bad "no diagnostic naming the block's line"
  [ "$output" != - ] && [ -e "$output" ] && bad "$output was written"
}
refuses qmcbpp 255 unterm.cob "$B/bin/qmcbpp" -i unterm.cbl -o unterm.cob
refuses qmesql 255 unterm.cobi "$B/bin/qmesql" -i unterm.cbl
for opts in "" "-rw" "-osvs" "-vf" "-ignorecase -op" "-remove-loc=false" "-sql"; do
  # shellcheck disable=SC2086
  refuses "xmlqmminer $opts" 236 - "$B/bin/xmlqmminer" \
    -i unterm.cbl $opts
  [ "$opts" = "-sql" ] && continue
  grep -q 'ERROR_TYPE CODE="2" ST_LINE="9"' unterm.cbl.XML ||
    bad "no error of line 9 in the error document"
  rm -f unterm.cbl.XML
done

export QMCOBCPY=sqlinc/members
name="qmesql, SQL INCLUDE"
"$B/bin/qmesql" -i sqlinc/SQLCPY.cbl -o sqlcpy.cob >"$W/out" 2>"$W/err" ||
  bad "status $?"
name="qmcob of qmesql's output"
if "$B/bin/qmcob" -x sqlcpy.cob -o sqlcpy >"$W/out" 2>"$W/err"; then
  ./sqlcpy >"$W/run" 2>"$W/err"
  [ "$(cat "$W/run")" = "NONE 0100" ] || bad "printed '$(cat "$W/run")'"
else
  bad "does not compile"
fi
name="qmcbpp, SQL INCLUDE"
"$B/bin/qmcbpp" -i sqlinc/SQLCPY.cbl -o sqlcpy.cbpp >"$W/out" 2>"$W/err" ||
  bad "status $?"
for text in "88  CUST-NONE     VALUE SPACES." "01  MAX-CUST          PIC 9(4) VALUE 100."; do
  grep -qF "$text" sqlcpy.cbpp || bad "the expanded source lacks '$text'"
done
name="xmlqmminer, SQL INCLUDE"
"$B/bin/xmlqmminer" -i sqlinc/SQLCPY.cbl -o sqlcpy.xml >"$W/out" 2>"$W/err" ||
  bad "status $?"
for member in HOSTV CONSTS; do
  grep -q "<COPYBOOK NAME=\"sqlinc/members/$member.cpy\"" sqlcpy.xml ||
    bad "the document lacks the member $member"
done

export QMCOBCPY=SQLMISS/copy
for tool in qmesql qmcbpp qmcob xmlqmminer; do
  name="$tool, SQL INCLUDE of a missing member"
  case $tool in
  qmcob) set -- -x SQLMISS/SQLMISS.cbl -o sqlmiss ;;
  xmlqmminer) set -- -i SQLMISS/SQLMISS.cbl -o sqlmiss.xml ;;
  *) set -- -i SQLMISS/SQLMISS.cbl -o sqlmiss.cob ;;
  esac
  "$B/bin/$tool" "$@" >"$W/out" 2>"$W/err" && bad "status 0"
  grep -qF "COPYBOOK (NOSUCHMB) is not found" "$W/err" "$W/out" ||
    bad "the member is not named"
done
[ -e sqlmiss.cob ] || [ -e sqlmiss ] && bad "a missing member left output"
grep -q '<MISSING TYPE="COPYBOOK" NAME="NOSUCHMB"' sqlmiss.xml 2>/dev/null ||
  bad "xmlqmminer's error document does not name NOSUCHMB"

for tool in qmcbpp qmesql qmcob; do
  name="$tool, a source that ends inside COPY IDMS"
  case $tool in
  qmcob) set -- -x IDMSCUT/IDMSCUT.cbl -o idmscut ;;
  *) set -- -i IDMSCUT/IDMSCUT.cbl -o idmscut.cob ;;
  esac
  "$B/bin/$tool" "$@" >"$W/out" 2>"$W/err" && bad "status 0"
  grep -qF "Invalid Token [COPY IDMS SUBSCHEMA-CONTROL] error! (IDMSCUT/IDMSCUT.cbl:7.8)" "$W/err" ||
    bad "the entry and its line are not named"
  [ -e idmscut.cob ] || [ -e idmscut ] && bad "output was written"
done
exit $fail
