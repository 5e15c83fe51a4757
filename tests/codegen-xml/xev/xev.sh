#!/bin/sh
# XEV parses the document of its input line and shows every event, then
# ON EXCEPTION or NOT ON EXCEPTION with XML-CODE. Each document of the table
# that is not well-formed ends in ON EXCEPTION with a code other than 0;
# each well-formed one in NOT ON EXCEPTION with 0.
# Usage: xev.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../../common/suite_env.sh"
D=$(cd "$2" && pwd)
export TMPDIR="$W"
cd "$W" || exit 1
if ! "$B/bin/qmcob" -x "$D/XEV.cbl" -o xev >cerr 2>&1; then
  echo "FAIL: XEV.cbl does not compile"; cat cerr; exit 1
fi
fail=0
# Each case: bad (not well-formed) or good, then the document.
while IFS='|' read -r kind doc; do
  [ -n "$kind" ] || continue
  last=$(printf '%s\n' "$doc" | timeout 10 ./xev | tail -n 1)
  case "$kind:$last" in
    bad:"ON EXCEPTION +000000000") ok=0 ;;
    bad:"ON EXCEPTION "*) ok=1 ;;
    good:"NOT ON EXCEPTION +000000000") ok=1 ;;
    *) ok=0 ;;
  esac
  if [ $ok = 1 ]; then
    echo "ok   $kind $doc: $last"
  else
    echo "FAIL $kind $doc: $last"; fail=1
  fi
done <<'EOF'
bad|<r><a><b>
bad|<r><</r>
bad|<r>&nosuch;</r>
bad|<r>&amp</r>
bad|<r/>junk
bad|<r a='1' a='2'/>
bad|<r><!-- a -- b --></r>
bad|<1r/>
bad|   
bad|<r></R>
bad|<r><a></r></a>
good|<r a='1'><b>x</b></r>
good|<?xml version='1.0'?><r>&lt;&amp;</r>
EOF
exit $fail
