#!/bin/sh
# XML PARSE of documents read from a file (documents/):
# - XP: a document declared UTF-8 whose bytes are not UTF-8 (badutf8.xml)
#   ends in ON EXCEPTION with XML-CODE 297; the same document with UTF-8
#   bytes, or declared in another encoding, parses.
# - XPB: one element of 100,000 attributes takes about ten times as long
#   as one of 10,000 (a bound of twenty times and half a second, and 5 s
#   in all, holds under load), not a hundred times.
# Usage: documents.sh BUILD-TREE DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
export TMPDIR="$W"
cd "$W" || exit 1
fail=0
for p in XP XPB; do
  if ! "$B/bin/qmcob" -x "$D/$p.cbl" -o $p >cerr 2>&1; then
    echo "FAIL: $p.cbl does not compile"; cat cerr; exit 1
  fi
done

# XP: the document of DOC.XML, its length on standard input.
decl="<?xml version='1.0' encoding='UTF-8'?>"
while IFS='|' read -r label doc want; do
  [ -n "$label" ] || continue
  if [ "$label" = badutf8.xml ]; then
    cp "$D/badutf8.xml" DOC.XML; len=$(cat "$D/badutf8.len")
  else
    # One record of 65536 bytes, as XP reads it.
    printf "$doc" >doc; len=$(printf '%09d' "$(wc -c <doc)")
    { cat doc; head -c $((65536 - $(wc -c <doc))) /dev/zero | tr '\000' ' '; } >DOC.XML
  fi
  got=$(echo "$len" | timeout 10 ./XP | tr -d '\000' | head -1)
  if [ "$got" = "$want" ]; then
    echo "ok   XP $label: $got"
  else
    echo "FAIL XP $label: '$got', expected '$want'"; fail=1
  fi
done <<CASES
badutf8.xml||EXC +000000297
UTF-8 bytes|$decl<r a='\303\251'>\303\274\342\202\254</r>|OK +000000000
Latin-1|<?xml version='1.0' encoding='ISO-8859-1'?><r>\377\376</r>|OK +000000000
CASES

# XPB: the time of each size, in milliseconds.
for n in 10000 100000; do
  python3 -c "
import sys; n=int(sys.argv[1]); d=b'<r ' + b' '.join(b'a%d=\'v\'' % i for i in range(n)) + b'/>'
open('DOC.XML','wb').write(d + b' ' * (4000000 - len(d))); print('%09d' % len(d))" $n >len.txt
  s=$(date +%s%N)
  timeout 60 ./XPB <len.txt >x.out 2>&1
  rc=$?
  t=$(( ($(date +%s%N) - s) / 1000000 ))
  events=$(grep -ao "EVENTS [0-9]*" x.out)
  if [ $rc != 0 ] || ! grep -aq "^OK " x.out || [ "$events" != "EVENTS $(printf '%09d' $((2 * n + 4)))" ]; then
    echo "FAIL XPB $n attributes: status $rc, $(tr '\n' ' ' <x.out)"; fail=1
  fi
  eval t$n=$t
done
if [ $t100000 -lt $((20 * t10000 + 500)) ] && [ $t100000 -lt 5000 ]; then
  echo "ok   XPB: 10,000 attributes $t10000 ms, 100,000 $t100000 ms"
else
  echo "FAIL XPB: 10,000 attributes $t10000 ms, 100,000 $t100000 ms"; fail=1
fi
exit $fail
