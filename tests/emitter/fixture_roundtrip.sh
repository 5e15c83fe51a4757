#!/bin/bash
# The project's own fixture programs (tests/*/programs/NAME.cbl with the
# NAME.out that run_fixtures.sh checks) through
# qmcbpp, as nist_roundtrip.sh takes the CCVS-85 programs: an expanded source
# with the tokens of the source is the same program; one whose tokens differ
# (a COPY or REPLACE) takes the place of its source in a copy of the fixture
# folder and must pass the fixture there (run_fixtures.sh).
# roundtrip.known names the programs whose expanded source cannot match.
# usage: fixture_roundtrip.sh BUILD_DIR SOURCE_ROOT
build=$(cd "$1" && pwd) root=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/emitter-fixrt-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
export build root work
unset QMCOBCPY SYSLIB

one() {
  dir=$(dirname "$1") n=$(basename "$1" .cbl)
  [ -f "$dir/$n.out" ] || return 0
  area=$(basename "$(dirname "$dir")")
  out="$work/$area.$n.cob"
  # The options of the fixture that qmcbpp and the scanner share.
  opts= dopts=
  if [ -f "$dir/$n.opts" ]; then
    for o in $(cat "$dir/$n.opts"); do
      case $o in
        --enable-rw) opts="$opts $o" dopts="$dopts --report-writer" ;;
        --enable-osvs) opts="$opts $o" ;;
      esac
    done
  fi
  if ! (cd "$dir" && "$build/bin/qmcbpp" -i "$n.cbl" -o "$out" $opts) >/dev/null 2>&1; then
    echo "differ $area/$n qmcbpp refuses it"; return 0
  fi
  norm() { (cd "$dir" && "$build/bin/scanner_dump" $dopts --upper --positions "$1") | tr -s ' \n' ' '; }
  if [ "$(norm "$n.cbl")" = "$(norm "$out")" ]; then
    echo "same $area/$n"; return 0
  fi
  stage="$work/$area.$n"
  cp -r "$dir" "$stage" && cp "$out" "$stage/$n.cbl"
  if sh "$root/tests/common/run_fixtures.sh" "$build" "$stage" "$n" >"$stage.log" 2>&1; then
    echo "ran-same $area/$n"
  else
    echo "differ $area/$n the expanded source fails the fixture"
  fi
  rm -rf "$stage"
}
export -f one
ls "$root"/tests/*/programs/*.cbl | xargs -P 6 -I{} bash -c 'one {}' >"$work/result"
echo "fixtures written back with the same tokens: $(grep -c '^same' "$work/result")"
echo "fixtures whose expanded source passes the fixture: $(grep -c '^ran-same' "$work/result")"
fail=0
while read -r state n why; do
  [ "$state" = differ ] || continue
  if grep -q "^${n#*/} " "$here/roundtrip.known"; then
    echo "known $n: $(grep "^${n#*/} " "$here/roundtrip.known" | cut -d' ' -f2-)"
  else
    echo "FAIL $n: $why"; fail=1
  fi
done < <(sort "$work/result")
exit $fail
