#!/bin/sh
# Dynamic CALL of a module that the loader cannot load: the not-found line
# is followed by a line naming the module and the loader's reason; a name
# that no folder holds gets the not-found line alone; a CALL with ON
# EXCEPTION takes it without a message; a module that loads in a later
# folder is called.
# Usage: callload.sh BUILD-TREE DIR   (DIR holds CALLLD.cbl and the C sources)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
export TMPDIR="$W"
cd "$W" || exit 1
mkdir bad good
"$B/bin/qmcob" -x "$D/CALLLD.cbl" -o callld >log 2>&1 ||
  { echo "FAIL: CALLLD does not compile"; cat log; exit 1; }
# A text that is no ELF object, under the names of two programs.
printf '%080d\n' 0 >bad/BADELF.so
cp bad/BADELF.so bad/TWICE.so
gcc -shared -fPIC "$D/good.c" -o good/TWICE.so &&
  gcc -shared -fPIC "$D/unres.c" -o bad/UNRES.so &&
  gcc -shared -fPIC "$D/gone.c" -o bad/libqmgone.so &&
  gcc -shared -fPIC "$D/dep.c" -o bad/DEPMISS.so -Lbad -lqmgone >log 2>&1 ||
  { echo "FAIL: the C modules do not build"; cat log; exit 1; }
rm bad/libqmgone.so
fail=0
# Each case: name|X for ON EXCEPTION or -|LD_BIND_NOW or -|status|standard
# output|standard error as an extended regular expression over its lines
# joined by "~" (empty: nothing).
while IFS='|' read -r name handled now rc out err; do
  [ -n "$name" ] || continue
  if [ "$now" = 1 ]; then
    printf '%s\n%s\n' "$name" "$handled" | LD_BIND_NOW=1 \
      QMCOB_SO_PATH="$W/bad:$W/good" ./callld >o 2>e
  else
    printf '%s\n%s\n' "$name" "$handled" |
      QMCOB_SO_PATH="$W/bad:$W/good" ./callld >o 2>e
  fi
  got=$?
  gout=$(tr '\n' '~' <o)
  gerr=$(tr '\n' '~' <e)
  if [ "$got" = "$rc" ] && [ "$gout" = "$out" ] &&
     if [ -z "$err" ]; then [ -z "$gerr" ]
     else printf '%s' "$gerr" | grep -Eqx -- "$err"; fi; then
    echo "ok   $name $handled $now"
  else
    echo "FAIL $name $handled $now: status $got, output [$gout], error [$gerr]"
    fail=1
  fi
done <<CASES
BADELF|-|-|255||EntryPoint BADELF is not Found~$W/bad/BADELF.so did not load: [^~]*ELF[^~]*~
UNRES|-|1|255||EntryPoint UNRES is not Found~$W/bad/UNRES.so did not load: [^~]*undefined symbol: qm_no_such_routine[^~]*~
DEPMISS|-|-|255||EntryPoint DEPMISS is not Found~$W/bad/DEPMISS.so did not load: libqmgone.so: cannot open shared object file[^~]*~
NOSUCH|-|-|255||EntryPoint NOSUCH is not Found~
BADELF|X|-|0|EXCEPTION~BACK~|
UNRES|X|1|0|EXCEPTION~BACK~|
TWICE|-|-|0|CALLED~BACK~|
CASES
exit $fail
