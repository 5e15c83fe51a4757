#!/bin/sh
# Compiles the example application in EXAMPLE_DIR (its one .cbl) with the
# suite of BUILD_TREE, runs it through the example's run.sh and compares each
# file of EXPECTED_DIR with the file of that name the run left (stdout.txt is
# what the program printed); the run must end with status 0.
# A second run without the transaction file must end with the program's
# return code 16 and name the failed OPEN and its file status.
# Usage: run_example.sh BUILD_TREE EXAMPLE_DIR EXPECTED_DIR
. "$(dirname "$0")/../common/suite_env.sh"
E=$2 X=$3
src=$(ls "$E"/*.cbl)
if ! (cd "$W" && "$B/bin/qmcob" -x "$src" -o "$W/app") >"$W/cerr" 2>&1; then
  echo "FAIL: $src does not compile"; cat "$W/cerr"; exit 1
fi
fail=0
sh "$E/run.sh" "$W/app" "$W/out" >"$W/stdout.txt" 2>"$W/stderr.txt"
rc=$?
mv "$W/stdout.txt" "$W/out/stdout.txt"
if [ $rc -ne 0 ]; then
  echo "FAIL: exit status $rc, expected 0"; cat "$W/stderr.txt"; fail=1
fi
for f in "$X"/*; do
  name=$(basename "$f")
  if ! cmp -s "$f" "$W/out/$name"; then
    echo "FAIL: $name differs from the expected file"
    diff "$f" "$W/out/$name" | head -20
    fail=1
  else
    echo "ok   $name"
  fi
done

# Without its transaction file the job stops at the OPEN with its own code.
(export DD_TRANSIN="$W/no-such-file"; sh "$E/run.sh" "$W/app" "$W/out2") \
  >"$W/stdout2.txt" 2>&1
rc=$?
if [ $rc -ne 16 ]; then
  echo "FAIL: missing input: exit status $rc, expected 16"; fail=1
elif ! grep -q "FILE STATUS 35 AT OPEN TRANSIN" "$W/stdout2.txt"; then
  echo "FAIL: missing input: no message"; cat "$W/stdout2.txt"; fail=1
else
  echo "ok   missing input ends with 16"
fi
exit $fail
