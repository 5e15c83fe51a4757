#!/bin/sh
# Several sources linked into one output with the real compiler: a main
# program and its subprograms into an executable, and called programs into
# one shared object that a program loads and calls, sources of one file
# name from two folders, a source given twice, two sources of one program,
# contained programs of one name, and procedure pointers to a linked
# program.
# Usage: several_sources.sh BUILD-TREE PROGRAM-DIR
B=$1
P=$2
. "$(dirname "$0")/../emitter/suite_home.sh"
# check WHAT PROGRAM EXPECTED: the program prints exactly EXPECTED.
check() {
  if ! "$2" >"$W/got" 2>"$W/err"; then bad "$1: fails"; cat "$W/err"
  elif ! cmp -s "$3" "$W/got"; then bad "$1: prints"; diff "$3" "$W/got"; fi
}
qmcob() { "$B/bin/qmcob" "$@" >"$W/log" 2>&1 || { cat "$W/log"; return 1; }; }

# The static CALL and the CALL through a data name reach the programs of the
# other sources.
M="$P/multi"
mkdir "$W/x" && cd "$W/x" || exit 1
if qmcob -x "$M/MAIN.cbl" "$M/SUB1.cbl" "$M/SUB2.cbl" -o app; then
  check "-x with -o" ./app "$M/app.out"
  [ -s "$W/log" ] && { bad "-x with -o says something"; cat "$W/log"; }
else bad "-x MAIN.cbl SUB1.cbl SUB2.cbl -o app does not build"; fi
# Without -o the output is named after the first source, as the driver says.
if qmcob -x "$M/MAIN.cbl" "$M/SUB1.cbl" "$M/SUB2.cbl"; then
  check "-x without -o" ./MAIN "$M/app.out"
  grep -qx "QMCOBOL : the sources were linked into one output, named after the first: MAIN" "$W/log" ||
    { bad "-x without -o does not name its output"; cat "$W/log"; }
else bad "-x MAIN.cbl SUB1.cbl SUB2.cbl does not build"; fi

# A source given twice is taken once, with a word, however it is named.
for twice in "$M/SUB1.cbl" "$M/../multi/SUB1.cbl"; do
  rm -f app
  if qmcob -x "$M/MAIN.cbl" "$M/SUB1.cbl" "$M/SUB2.cbl" "$twice" -o app; then
    check "SUB1.cbl given twice" ./app "$M/app.out"
    want="QMCOBOL : $twice is given twice"
    [ "$twice" = "$M/SUB1.cbl" ] || want="$want (as $M/SUB1.cbl)"
    grep -qxF "$want: it is taken once" "$W/log" ||
      { bad "SUB1.cbl given twice is not said"; cat "$W/log"; }
  else bad "-x MAIN.cbl SUB1.cbl SUB2.cbl $twice does not build"; fi
done
# A later source whose program bears the main program's PROGRAM-ID (or any
# other source's) is refused, naming both sources and the program, and
# nothing is linked.
T="$P/twins"
rm -f app
if "$B/bin/qmcob" -x "$M/MAIN.cbl" "$M/SUB1.cbl" "$M/SUB2.cbl" "$T/MAINTWIN.cbl" \
    -o app >"$W/log" 2>&1; then
  bad "MAINTWIN.cbl with MAIN.cbl is linked"
elif ! grep -qxF "QMCOBOL : $M/MAIN.cbl and $T/MAINTWIN.cbl both hold the program MAIN" "$W/log"; then
  bad "MAINTWIN.cbl with MAIN.cbl: no message naming both"; cat "$W/log"
elif [ -e app ] || ls "$W/x"/*.o >/dev/null 2>&1; then
  bad "MAINTWIN.cbl with MAIN.cbl leaves files"
fi
# Contained programs of one name in two sources are each their source's own.
if qmcob -x "$T/NESTMAIN.cbl" "$T/NEST1.cbl" "$T/NEST2.cbl" -o nest; then
  check "two contained INNER" ./nest "$T/nest.out"
else bad "-x NESTMAIN.cbl NEST1.cbl NEST2.cbl does not build"; fi

# A shared object of two sources: the module's name reaches the first
# source's program, and once loaded both programs are called by name.
S="$P/module"
mkdir "$W/so" && cd "$W/so" || exit 1
qmcob "$S/SUBA.cbl" "$S/SUBB.cbl" -o PKG.so || bad "PKG.so does not build"
qmcob "$S/SUBA.cbl" "$S/SUBB.cbl" -o libSUBA.so || bad "libSUBA.so does not build"
cd "$W" || exit 1
if qmcob -x "$S/LOADER.cbl" -o loader; then
  export QMCOB_SO_PATH="$W/so"
  check "PKG.so loaded" ./loader "$S/loader.out"
else bad "LOADER.cbl does not build"; fi

# Two sources of one file name in two folders: each program keeps its own
# name, and only the first source takes the file's name as an entry, with
# kept temporaries (which lie beside the sources) or without.
N="$W/samename"
cp -r "$P/samename" "$N" && chmod -R u+w "$N" && cd "$N" || exit 1
for keep in "" --save-temps; do
  if qmcob $keep -x MAIN.cbl a/P.cbl b/P.cbl -o app; then
    check "a/P.cbl with b/P.cbl ${keep:-linked}" ./app app.out
  else bad "-x $keep MAIN.cbl a/P.cbl b/P.cbl does not build"; fi
done
# The module named after the sources is loaded by that name.
mkdir "$N/so" && cd "$N/so" || exit 1
qmcob ../a/P.cbl ../b/P.cbl || bad "a/P.cbl b/P.cbl without -o does not build"
cd "$N" || exit 1
if qmcob -x LOADER.cbl -o loader; then
  export QMCOB_SO_PATH="$N/so"
  check "libP.so loaded by its name" ./loader app.out
else bad "samename LOADER.cbl does not build"; fi

# A procedure pointer set TO ENTRY of a program linked in from the other
# source, by literal and by data name, and called through: the program of
# the call fixtures, which load PPSTAT as a module.
R="$(cd "$(dirname "$0")/../codegen-call/programs" && pwd)"
mkdir "$W/pp" && cd "$W/pp" || exit 1
for pp in PROCPTR PPLOWER; do
  if qmcob -x "$R/$pp.cbl" "$R/sub/PPSTAT.cbl" -o app; then
    check "SET TO ENTRY of a linked program ($pp)" ./app "$R/$pp.out"
  else bad "-x $pp.cbl PPSTAT.cbl does not build"; fi
done

[ $fail = 0 ] && echo "ok   several sources"
exit $fail
