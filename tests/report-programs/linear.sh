#!/bin/sh
# PERFORMs across the report declaratives cost what the same PERFORMs cost
# within the main procedures. N paragraphs of the main procedures each
# PERFORMed once from a USE BEFORE REPORTING procedure (DECL, made by
# manyperf.sh), and N paragraphs of such a procedure each PERFORMed once from
# the main procedures (REV), run copies made for the other function: their
# bitcode is at most 1.5 times that of the same PERFORMs within the main
# procedures (MAIN), and twice the paragraphs give at most 2.2 times the
# bitcode. Each program counts every paragraph it runs.
# Usage: linear.sh BUILD-TREE FIXTURE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
F=$2
cd "$W" || exit 1

# rev N DIR: DIR/REV.cbl
rev() {
  mkdir -p "$2"
  {
    sed -n '/^       IDENTIFICATION/,/^       PROCEDURE DIVISION\./p' "d$1/MAIN.cbl" |
      sed 's/PROGRAM-ID\. MAIN\./PROGRAM-ID. REV./'
    echo "       DECLARATIVES."
    echo "       DS1 SECTION."
    echo "           USE BEFORE REPORTING DL."
    i=1
    while [ $i -le $1 ]; do
      echo "       H$i."
      echo "           ADD 1 TO CNT."
      i=$((i + 1))
    done
    echo "       END DECLARATIVES."
    echo "       MAIN SECTION."
    echo "       M0."
    echo "           OPEN OUTPUT PRTF INITIATE RP"
    i=1
    while [ $i -le $1 ]; do
      echo "           PERFORM H$i"
      i=$((i + 1))
    done
    echo "           GENERATE DL TERMINATE RP CLOSE PRTF"
    echo "           DISPLAY 'CNT=' CNT STOP RUN."
  } >"$2/REV.cbl"
}

fail=0
bad() { echo "FAIL $*"; fail=1; }
size() { stat -c %s "$1"; }
for n in 1000 2000; do
  bash "$F/manyperf.sh" $n d$n
  rev $n r$n
  for p in d$n/DECL d$n/MAIN r$n/REV; do
    "$B/bin/qmcbc" --enable-rw -i $p.cbl -o $p.bc >$p.log 2>&1 ||
      bad "$p.cbl ($n paragraphs) does not compile: $(head -3 $p.log)"
  done
done
[ $fail -eq 0 ] || exit 1
for p in d2000/DECL r2000/REV; do
  [ $(size $p.bc) -le $(($(size d2000/MAIN.bc) * 3 / 2)) ] ||
    bad "$p of 2000 paragraphs: $(size $p.bc) bytes of bitcode against $(size d2000/MAIN.bc) for MAIN"
done
for p in DECL REV; do
  d=d; [ $p = REV ] && d=r
  [ $(size $d"2000"/$p.bc) -le $(($(size $d"1000"/$p.bc) * 22 / 10)) ] ||
    bad "$p: $(size $d"2000"/$p.bc) bytes of bitcode for 2000 paragraphs against $(size $d"1000"/$p.bc) for 1000"
done
for p in d1000/DECL:00001000 r1000/REV:00002000; do
  src=${p%:*}
  if "$B/bin/qmcob" -x --enable-rw $src.cbl -o $src.prog >$src.log 2>&1; then
    out=$(PRTOUT=$src.rpt ./$src.prog)
    [ "$out" = "CNT=${p#*:}" ] || bad "$src prints '$out', not CNT=${p#*:}"
  else
    bad "$src does not link: $(head -3 $src.log)"
  fi
done
[ $fail -eq 0 ] && echo "PERFORMs across the report declaratives grow linearly"
exit $fail
