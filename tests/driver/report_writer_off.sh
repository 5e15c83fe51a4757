#!/bin/sh
# A report program read without the report writer: qmcob (through qmcbpp
# and qmcbc), qmcbpp and xmlqmminer each give one error, at the first
# REPORT, that names their own option, and fail; a program that uses
# REPORT and REPORTS as names still compiles and runs.
# Usage: report_writer_off.sh BUILD-TREE DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$2
cp "$D"/*.cbl "$W"
# The report program of the report writer's own fixtures.
cp "$D/../../report-programs/WHENOTH.cbl" "$W"
cd "$W" || exit 1
fail=0

# tool|program|the one error line on standard error
while IFS='|' read -r tool prog want; do
  case "$tool" in
    qmcob) "$B/bin/qmcob" -x "$prog.cbl" -o "$prog" ;;
    qmcbpp) "$B/bin/qmcbpp" -i "$prog.cbl" -o "$prog.pp" ;;
    xmlqmminer) "$B/bin/xmlqmminer" -i "$prog.cbl" -o "$prog.xml" ;;
  esac >out 2>err
  rc=$?
  errors=$(grep -c "Error\|-E-" err)
  if [ "$rc" = 0 ]; then
    echo "FAIL $tool $prog: exit status 0"; fail=1
  elif ! grep -Fxq -- "$want" err; then
    echo "FAIL $tool $prog: no line \"$want\""; cat err; fail=1
  elif [ "$errors" != 1 ]; then
    echo "FAIL $tool $prog: $errors errors, expected one"; cat err; fail=1
  elif [ "$tool" = qmcob ] && [ -e "$prog" ]; then
    echo "FAIL $tool $prog: an executable was written"; fail=1
  else
    echo "ok   $tool $prog"
  fi
done <<'CASES'
qmcob|WHENOTH|** Error ** (WHENOTH.cbl:10.15-20) REPORT needs the report writer: compile with --enable-rw
qmcbpp|WHENOTH|** Error ** (WHENOTH.cbl:10.15-20) REPORT needs the report writer: compile with --enable-rw
xmlqmminer|WHENOTH|** Error ** (WHENOTH.cbl:10.15-20) REPORT needs the report writer: compile with -rw
qmcob|RSECTION|** Error ** (RSECTION.cbl:15.8-13) REPORT needs the report writer: compile with --enable-rw
CASES

# The error document of xmlqmminer holds the same message.
if ! grep -Fq "<MSG_STRING>REPORT needs the report writer: compile with -rw</MSG_STRING>" WHENOTH.xml; then
  echo "FAIL xmlqmminer WHENOTH: the error document lacks the message"
  cat WHENOTH.xml; fail=1
fi

if "$B/bin/qmcob" -x REPNAME.cbl -o repname >err 2>&1 &&
    [ "$(./repname)" = DONE ]; then
  echo "ok   qmcob REPNAME"
else
  echo "FAIL qmcob REPNAME: REPORT as a name"; cat err; fail=1
fi
exit $fail
