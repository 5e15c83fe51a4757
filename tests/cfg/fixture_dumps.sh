#!/bin/sh
# Dumps the graph of every fixtures/NAME.cbl and compares it with
# fixtures/NAME.dump.
#   fixture_dumps.sh CFG_DUMP FIXTURE_DIR
set -u
tool=$1 dir=$2
passed=0 failed=0
for src in "$dir"/*.cbl; do
  want=${src%.cbl}.dump
  if "$tool" "$src" | diff -u "$want" - ; then
    passed=$((passed + 1))
  else
    echo "FAILED: $src"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
