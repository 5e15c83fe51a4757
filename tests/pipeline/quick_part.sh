#!/bin/sh
# Programs that PERFORM a paragraph every other statement keep a procedure
# function too large to split: optimised, it is generated at -O0 apart from
# the rest and the two objects are joined. Three such programs, a main one
# calling the second, which calls the third, print what the reference
# compiler prints: linked into one executable, with two of them in one shared
# object, from the bitcode --save-temps keeps, and with -g. Without a linker
# to join the parts, the object is made whole.
# Usage: quick_part.sh BUILD-TREE
B=$1
. "$(dirname "$0")/../emitter/suite_home.sh"
Q=$B/bin/qmcob

# NAME CALLEE COUNT: COUNT pairs of a PERFORM and an ADD, then a CALL of
# CALLEE (when one is named) and a DISPLAY of the two totals.
gen() {
  cat <<EOF
       IDENTIFICATION DIVISION.
       PROGRAM-ID. $1.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N PIC 9(7) VALUE 0.
       01 T PIC S9(7)V99 VALUE 0.
       PROCEDURE DIVISION.
       FIRST-PARA.
EOF
  i=0
  while [ $i -lt "$3" ]; do
    echo "           PERFORM BUMP"
    echo "           ADD 1.25 TO T"
    i=$((i + 1))
  done
  [ -n "$2" ] && echo "           CALL \"$2\""
  cat <<EOF
           DISPLAY "$1 " N " " T
           GOBACK.
       BUMP.
           ADD 1 TO N.
EOF
}
gen QMAIN QSUBA 1500 >"$W/QMAIN.cbl"
gen QSUBA QSUBB 1200 >"$W/QSUBA.cbl"
gen QSUBB "" 900 >"$W/QSUBB.cbl"
cat >"$W/expected" <<'EOF'
QSUBB 0000900 000112500+
QSUBA 0001200 000150000+
QMAIN 0001500 000187500+
EOF

# name, command: the command builds, and ./name prints the expected lines.
check() {
  name=$1
  shift
  (cd "$W" && "$@" && env QMCOB_SO_PATH=lib "./$name") >"$W/out" 2>&1 ||
    { bad "$name: does not build or run"; cat "$W/out"; return; }
  cmp -s "$W/out" "$W/expected" || { bad "$name: wrong output"; cat "$W/out"; }
}

mkdir "$W/lib"
for p in QSUBB QSUBA; do
  (cd "$W" && "$Q" -O2 --save-temps $p.cbl -o $p.so) >"$W/err" 2>&1 ||
    { bad "$p: does not compile"; cat "$W/err"; }
done
check prog "$Q" -x -O2 --save-temps QMAIN.cbl -L"$W/" QSUBA.o QSUBB.o -o prog
# The symbols the two parts share are the only hidden ones: each object was
# joined, and all three share the names of their items and helpers.
for p in QSUBB QSUBA QMAIN; do
  readelf -s "$W/$p.o" | grep -q HIDDEN || bad "$p: the object is not joined"
done
# The search path does not choose the linker that joins the objects.
mkdir -p "$W/fakebin" && printf '#!/bin/sh\nexit 1\n' >"$W/fakebin/ld" &&
  chmod +x "$W/fakebin/ld"
(cd "$W" && env PATH="$W/fakebin:$PATH" "$B/bin/qmcbc" -i QMAIN.cbl -o whole.bc \
  -x --object whole.o -O2) >"$W/err" 2>&1 || { bad "path: does not compile"; cat "$W/err"; }
readelf -s "$W/whole.o" | grep -q HIDDEN || bad "path: the object is not joined"
check alone sh -c "'$Q' -O2 QSUBA.cbl -L'$W/' QSUBB.o -o lib/QSUBA.so &&
  '$Q' -x -O2 QMAIN.cbl -o alone"
check fromllc "$Q" -x -O2 QMAIN.bc -L"$W/" QSUBA.o QSUBB.o -o fromllc
check debug "$Q" -x -g -O2 --save-temps QMAIN.cbl -L"$W/" QSUBA.o QSUBB.o -o debug
units=$(readelf --debug-dump=info "$W/QMAIN.o" | grep -c DW_TAG_compile_unit)
[ "$units" = 1 ] || bad "debug: $units compile units in QMAIN.o"

[ $fail = 0 ] && echo "ok   optimised programs with a function left large"
exit $fail
