#!/bin/bash
# Checks the judgement of run-module.sh against a module's record without
# compiling anything: a stand-in for the shared runner prints the results of
# each case, and a copy of the scripts beside a record of the module ZZ
# judges them. Each case gives the results, the exit status the run must
# end with and a line its output must hold.
# usage: gate-test.sh
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/ccvs-gate-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/ccvs" "$work/nist" "$work/build"
cp "$here/run-module.sh" "$here/compile.sh" "$work/ccvs/"
cat > "$work/nist/run" <<'SH'
#!/bin/sh
cat "$GATE_RESULTS"
SH
chmod +x "$work/nist/run"
cat > "$work/ccvs/ZZ.record" <<'REC'
ZZ101A ran 4/5 failed=1 rc=0
ZZ102A noreport rc=0
ZZ103A compile-failed
ZZ104A noreport rc=255
REC
echo "ZZ103A stands for a program that does not compile" > "$work/ccvs/ZZ.known"
printf '%s\n' '# the reference compiler' 'ZZ101A ran 5/5 failed=0 rc=0' \
  'SUMMARY programs=4 compiled=4 reported=1 tests_ok=5 tests_total=5 failed=0' \
  > "$work/ccvs/ZZ.reference"

fails=0
# check NAME WANTED-STATUS WANTED-LINE RESULT-LINE...
check() {
  local name=$1 want=$2 line=$3
  shift 3
  printf '%s\n' "$@" > "$work/results"
  out=$(cd "$work" && GATE_RESULTS="$work/results" bash ccvs/run-module.sh build nist ZZ 2>&1)
  rc=$?
  if [ "$rc" != "$want" ] || ! grep -qF -- "$line" <<<"$out"; then
    echo "FAILED: $name (status $rc, wanted $want and the line \"$line\")"
    echo "$out" | sed 's/^/  | /'
    fails=1
  else
    echo "ok: $name"
  fi
}

same=('ZZ102A noreport rc=0' 'ZZ103A compile-failed' 'ZZ104A noreport rc=255')
check "as recorded" 0 "ZZ101A   ran 4/5 failed=1 rc=0" \
  'ZZ101A ran 4/5 failed=1 rc=0' "${same[@]}"
check "both compilers side by side" 0 "cobc: ran 5/5 failed=0 rc=0" \
  'ZZ101A ran 4/5 failed=1 rc=0' "${same[@]}"
check "more tests pass" 0 "improved: ZZ101A passes 5 tests, recorded 4" \
  'ZZ101A ran 5/5 failed=0 rc=0' "${same[@]}"
check "fewer tests pass" 1 "REGRESSION: ZZ101A passes 3 tests, recorded 4" \
  'ZZ101A ran 3/5 failed=2 rc=0' "${same[@]}"
check "a program stops reporting" 1 "REGRESSION: ZZ101A stops reporting" \
  'ZZ101A noreport rc=0' "${same[@]}"
check "a program is missing from the run" 1 "REGRESSION: ZZ101A stops reporting" \
  "${same[@]}"
check "a run ends with 255 where it did not" 1 \
  "REGRESSION: ZZ102A ends with status 255 (recorded rc=0)" \
  'ZZ101A ran 4/5 failed=1 rc=0' 'ZZ102A noreport rc=255' \
  'ZZ103A compile-failed' 'ZZ104A noreport rc=255'
check "a reporting run ends with 255" 1 \
  "REGRESSION: ZZ101A ends with status 255 (recorded rc=0)" \
  'ZZ101A ran 4/5 failed=1 rc=255' "${same[@]}"
check "a program no longer compiles" 1 "REGRESSION: ZZ102A no longer compiles" \
  'ZZ101A ran 4/5 failed=1 rc=0' 'ZZ102A compile-failed' \
  'ZZ103A compile-failed' 'ZZ104A noreport rc=255'
check "a program now reports" 0 "improved: ZZ103A now reports" \
  'ZZ101A ran 4/5 failed=1 rc=0' 'ZZ102A noreport rc=0' \
  'ZZ103A ran 1/1 failed=0 rc=0' 'ZZ104A noreport rc=255'
check "an unexplained crash" 1 "UNEXPECTED: ZZ102A ends with status 139" \
  'ZZ101A ran 4/5 failed=1 rc=0' 'ZZ102A noreport rc=139' \
  'ZZ103A compile-failed' 'ZZ104A noreport rc=255'
exit $fails
