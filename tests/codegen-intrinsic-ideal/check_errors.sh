#!/bin/sh
# Compiles one small program per line of a table (statement | message) and
# checks that the compilation fails with that message.
# Usage: check_errors.sh BUILD-TREE TABLE
. "$(dirname "$0")/../common/suite_env.sh"
T=$2
fail=0
n=0
grep -v '^#' "$T" | grep . >"$W/table"
while IFS= read -r line; do
  n=$((n + 1))
  stmt=${line%% | *}
  want=${line#* | }
  # The statement must end before column 73 of the fixed-form line.
  if [ ${#stmt} -gt 60 ]; then
    echo "FAIL $stmt: longer than 60 characters"; fail=1; continue
  fi
  cat >"$W/e$n.cbl" <<COBOL
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ERR$n.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 S   PIC X(6) VALUE "**AB**".
       01 R   PIC X(6).
       01 N   PIC 9(4) VALUE 1.
       01 F   COMP-2 VALUE -1.5.
       PROCEDURE DIVISION.
           $stmt.
           STOP RUN.
COBOL
  if (cd "$W" && "$B/bin/qmcob" -x "$W/e$n.cbl" -o "$W/e$n") >"$W/out" 2>&1; then
    echo "FAIL $stmt: compiles"; fail=1
  elif ! grep -Fq -- "$want" "$W/out"; then
    echo "FAIL $stmt: no message '$want'"; cat "$W/out"; fail=1
  else
    echo "ok   $stmt"
  fi
done <"$W/table"
exit $fail
