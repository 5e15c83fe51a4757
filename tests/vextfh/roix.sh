#!/bin/sh
# An indexed file between users, through the compiled program ROIX
# (programs/ROIX.cbl: MAKE writes two records, READ reads them back):
# - a file of mode 444 in a folder of mode 555 is read by another user:
#   OPEN INPUT 00 and both records;
# - a file one user made in a shared folder is read by another, and then
#   made again by its owner: the read leaves nothing that stops the owner's
#   OPEN OUTPUT (00);
# - OPEN OUTPUT of a new file in a folder the user may not write gives 37;
# - a file one user made and closed is read by another while the owner's
#   program goes on after its CLOSE, and when that program has ended the
#   folder holds the file alone.
# The other users are taken with setpriv, so the test needs root; without
# it, or without setpriv, it is skipped.
# Usage: roix.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null 2>&1; then
  echo "skipped: needs root and setpriv to run as other users"; exit 77
fi
chmod 755 "$W"
# The other users run the program with the build tree's libraries.
if ! setpriv --reuid=65534 --regid=65534 --clear-groups \
     sh -c 'cd "$1" && ls "$2/lib" >/dev/null' sh "$W" "$B" 2>/dev/null; then
  echo "skipped: other users may not reach the build tree $B"; exit 77
fi
cd "$W" || exit 1
if ! "$B/bin/qmcob" -x "$2/programs/ROIX.cbl" -o roix >cerr 2>&1; then
  echo "FAIL: ROIX.cbl does not compile"; cat cerr; exit 1
fi
chmod 755 roix
# asuser UID MODE FILE: ROIX run by user UID with MODE on standard input,
# its lines joined by |.
asuser() {
  echo "$2" | IXF="$3" timeout 20 setpriv --reuid="$1" --regid="$1" \
    --clear-groups ./roix 2>&1 | tr '\n' '|'
}
fail=0
check() {
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got '$2', expected '$3'"; fail=1; fi
}
ok="OPEN INPUT 00|K001REC001|K002REC002|"
mkdir d1; chmod 777 d1
echo MAKE | IXF="$W/d1/f" ./roix >/dev/null 2>&1
chmod 444 d1/f*; chmod 555 d1
check "read-only file and folder" "$(asuser 65534 READ "$W/d1/f")" "$ok"
mkdir d2; chmod 777 d2
asuser 12345 MAKE "$W/d2/f" >/dev/null
check "another user's file" "$(asuser 65534 READ "$W/d2/f")" "$ok"
check "its owner after that read" "$(asuser 12345 MAKE "$W/d2/f")" "OPEN OUTPUT 00|CLOSE 00|"
mkdir d3; chmod 555 d3
check "new file in a closed folder" "$(asuser 65534 MAKE "$W/d3/f" | cut -d'|' -f1)" "OPEN OUTPUT 37"
mkdir d4; chmod 777 d4; mkfifo hold
IXF="$W/d4/f" timeout 20 setpriv --reuid=12345 --regid=12345 --clear-groups \
  ./roix <hold >owner.out 2>&1 &
exec 9>hold
echo MAKE >&9
n=0
while ! grep -q CLOSE owner.out 2>/dev/null && [ $n -lt 100 ]; do
  sleep 0.1; n=$((n + 1))
done
check "a file read while its owner's run goes on" "$(asuser 65534 READ "$W/d4/f")" "$ok"
echo END >&9; exec 9>&-
wait
check "its owner's run, ended" "$(tr '\n' '|' <owner.out) $(ls -A d4 | tr '\n' ' ')" "OPEN OUTPUT 00|CLOSE 00| f "
chmod 755 d1 d3
exit $fail
