#!/bin/sh
# Copybook members every source tool must refuse, naming the member, within
# seconds and without an abort: qmcbpp, qmesql, qmcob and xmlqmminer (and
# IGYCRCTL for the first two).
# - CPDEV.cbl copies ZEROCB, a link to /dev/zero (a member that never ends),
#   and CPDIR (the same program) copies DIRCB, a folder.
# - cf.cbl copies MEMDIR, a file beside a folder of that name.
# - make.py N writes EXPO.cbl and members E0..E29, each copying the next one
#   twice (2**N lines of expanded text): N=8 is taken by every tool and the
#   program runs; N=30 passes the bound on members copied and is refused.
# - REPLGROW.cbl, a COPY REPLACING that multiplies its member's text.
# Arguments: the build tree and this script's folder.
. "$(dirname "$0")/../common/suite_env.sh"
D=$2
for tool in qmcbpp qmesql xmlqmminer qmcob qmcbc; do
  [ -x "$B/bin/$tool" ] || { echo "skipped: $tool is not built"; exit 77; }
done
command -v python3 >/dev/null || { echo "skipped: no python3"; exit 77; }
unset SYSLIB DB2INCLUDE
cd "$W" || exit 1
export QMCOBCPY="$W"
# A sanitized build cannot run under an address-space limit.
[ -n "$QMCOB_SANITIZED" ] || ulimit -v 4000000
fail=0
bad() { echo "FAIL $*"; sed 's/^/  /' "$W/out"; fail=1; }

# run TOOL SOURCE: the tool's command line for the source, run with a bound.
run() {
  case $1 in
  qmcob) set -- "$B/bin/qmcob" -x "$2" -o prog ;;
  xmlqmminer) set -- "$B/bin/xmlqmminer" -i "$2" -o out.xml ;;
  *) set -- "$B/bin/$1" -i "$2" -o out.cbl ;;
  esac
  timeout 60 "$@" >"$W/out" 2>&1
}

# taken LABEL SOURCE PRINTS: every tool takes the source, and the program
# qmcob makes of it prints PRINTS.
taken() {
  for t in qmcbpp qmesql xmlqmminer; do
    run $t "$2" || bad "$1 $t: status $?"
  done
  if run qmcob "$2"; then
    [ "$(./prog)" = "$3" ] || bad "$1: the program prints '$(./prog)'"
  else
    bad "$1 qmcob: status $?"
  fi
}

# refused TOOL SOURCE PATTERN: a failure status that is no signal or time
# out, and a line matching the pattern.
refused() {
  run "$1" "$2"
  rc=$?
  if [ $rc -eq 0 ] || [ $rc -eq 124 ] || { [ $rc -ge 128 ] && [ $rc -le 192 ]; }; then
    bad "$2 $1: status $rc"
  elif ! grep -q "$3" "$W/out"; then
    bad "$2 $1: no line '$3'"
  fi
}

cp "$D/members/CPDEV.cbl" "$D/members/make.py" .
ln -s /dev/zero ZEROCB.cpy
mkdir DIRCB.cpy
sed 's/ZEROCB/DIRCB/' CPDEV.cbl >CPDIR.cbl
for t in qmcbpp qmesql qmcob xmlqmminer; do
  for src in CPDEV:ZEROCB CPDIR:DIRCB; do
    member=${src#*:} src=${src%:*}
    rm -f out.xml
    refused $t $src.cbl "COPYBOOK ($member) is not a file of text"
    # The XML export's error document names the member too.
    [ $t = xmlqmminer ] &&
      ! grep -q "<MSG_STRING>COPYBOOK ($member) is not a file of text" out.xml &&
      bad "$src $t: the error document does not name $member"
  done
done

# A folder MEMDIR beside the member file MEMDIR.cpy is passed over: every
# tool takes the file, and the program prints the member's value.
mkdir MEMDIR
printf '       01 WS-A PIC X(3) VALUE "ABC".\n' >MEMDIR.cpy
printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CF.\n       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n       COPY MEMDIR.\n       PROCEDURE DIVISION.\n           DISPLAY WS-A STOP RUN.\n' >cf.cbl
taken MEMDIR cf.cbl ABC

# IGYCRCTL reads its members through the same reader (the test program that
# calls it, where it is built).
if [ -x "$B/bin/hostctl_call" ]; then
  for src in CPDEV:ZEROCB CPDIR:DIRCB; do
    member=${src#*:} src=${src%:*}
    DD_SYSPGM="$W/$src.cbl" DD_SYSADATA="$W/$src.adata" timeout 60 \
      "$B/bin/hostctl_call" >"$W/out" 2>&1
    grep -qx "rc=-1" "$W/out" || bad "$src IGYCRCTL: no rc=-1"
    grep -q "COPYBOOK ($member) is not a file of text" "$W/out" ||
      bad "$src IGYCRCTL: the member is not named"
  done
fi

python3 make.py 8
taken N=8 EXPO.cbl AFTER
python3 make.py 30
for t in qmcbpp qmesql qmcob xmlqmminer; do
  refused $t EXPO.cbl "the source copies more than [0-9]* copybooks: COPYBOOK (E[0-9]*) is not read"
done
# REPLGROW.cbl copies WW REPLACING ==WW== BY ==<1,000 words>==: over a
# member of 10 lines the program is built and shows 10 lines of 1,000
# letters; over 10,000 lines (230 KB replaced to about 30 MB) every tool
# refuses it within 60 s and 2 GB, the text it adds past its bound.
cp "$D/members/REPLGROW.cbl" .
i=0; : >WW.cpy
while [ $i -lt 10 ]; do echo "           DISPLAY WW." >>WW.cpy; i=$((i + 1)); done
if run qmcob REPLGROW.cbl; then
  [ "$(./prog | grep -c '^A\{1000\}$')" = 10 ] ||
    bad "REPLGROW over 10 lines: the program prints '$(./prog | head -c 60)'"
else
  bad "REPLGROW over 10 lines qmcob: status $?"
fi
python3 -c "print('           DISPLAY WW.\n' * 10000, end='')" >WW.cpy
for t in qmcbpp qmesql qmcob xmlqmminer; do
  ( [ -n "$QMCOB_SANITIZED" ] || ulimit -v 2000000
    refused $t REPLGROW.cbl "replacing adds more than [0-9]* bytes to a source with its copybooks of [0-9]* bytes: line [0-9]* of COPYBOOK (WW)"
    exit $fail ) || fail=1
done
exit $fail
