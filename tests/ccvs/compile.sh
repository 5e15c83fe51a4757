#!/bin/bash
# The compile command the shared CCVS-85 runner calls, in the program's
# folder, as: compile.sh SOURCE EXECUTABLE. It prepares and builds the
# programs SOURCE calls and runs the programs before it in its chain, then
# builds SOURCE, with one of two compilers, so that ours and the reference
# compiler see each program the same way.
# Environment (set by run-module.sh and reference.sh):
#   CCVS_COMPILER  qmcob (the suite of the build tree CCVS_BUILD) or cobc
#                  (the reference compiler, as cobc -std=ibm)
#   CCVS_NIST      the folder of the CCVS-85 programs and their prep script
#   CCVS_HOOKS     the folder and module prefix of the hook files, such as
#                  /path/tests/ccvs/IC: IC.subprograms, IC.chains, IC.opts
# <MODULE>.subprograms names on each line a calling program and the programs
# it calls, directly or not: those are prepared and built as shared objects
# in the caller's folder, where the caller finds them at run time.
# <MODULE>.chains names on each line a program and the programs before it in
# its chain, in order: they are built and run first in its folder (those
# that compile), so that it finds the files they leave; a file XXXXPnnn one
# of them writes is found under XXXXDnnn as well, and XXXXDnnn as XXXXPnnn.
# <MODULE>.opts holds options of ours for every program of the module.
src=$1 exe=$2
nist=$CCVS_NIST hooks=$CCVS_HOOKS
[ -n "$src" ] && [ -n "$exe" ] && [ -d "$nist" ] || {
  echo "usage: CCVS_COMPILER=qmcob|cobc CCVS_NIST=DIR CCVS_HOOKS=PREFIX compile.sh SOURCE EXECUTABLE" >&2
  exit 2
}

opts=()
case "$CCVS_COMPILER" in
  qmcob)
    [ -x "$CCVS_BUILD/bin/qmcob" ] || { echo "no qmcob in $CCVS_BUILD/bin" >&2; exit 2; }
    export QMCOB_HOME="$CCVS_BUILD" LLVM_HOME=${LLVM_HOME:-/usr/lib/llvm-14}
    export LD_LIBRARY_PATH="$CCVS_BUILD/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    [ -f "$hooks.opts" ] && read -r -a opts < "$hooks.opts"
    main() { "$CCVS_BUILD/bin/qmcob" -x "${opts[@]}" "$1" -o "$2"; }
    sub() { "$CCVS_BUILD/bin/qmcob" "${opts[@]}" "$1" -o "$2.so"; } ;;
  cobc)
    main() { cobc -x -std=ibm "$1" -o "$2"; }
    sub() { cobc -m -std=ibm "$1" -o "$2.so"; } ;;
  *) echo "compile.sh: CCVS_COMPILER must be qmcob or cobc" >&2; exit 2 ;;
esac

# The rest of the line that names this program in a hook file.
listed() {
  [ -f "$1" ] && awk -v p="$(basename "$src" .CBL)" '$1 == p { $1 = ""; print }' "$1"
}
# Only plain program names are taken from the hook files.
plain() { case "$1" in *[!A-Z0-9]*|'') return 1 ;; esac; }

for s in $(listed "$hooks.subprograms"); do
  plain "$s" || continue
  "$nist/prep" "$nist/$s.CBL" "$s.CBL" && sub "$s.CBL" "$s" || exit 1
done
for pre in $(listed "$hooks.chains"); do
  plain "$pre" || continue
  "$nist/prep" "$nist/$pre.CBL" "$pre.CBL" &&
    main "$pre.CBL" "$pre.before" >/dev/null 2>&1 || continue
  timeout 20 "./$pre.before" </dev/null >/dev/null 2>&1
  for f in XXXX[DP][0-9][0-9][0-9]; do
    [ -f "$f" ] || continue
    case "$f" in XXXXP*) g=XXXXD${f#XXXXP} ;; *) g=XXXXP${f#XXXXD} ;; esac
    [ -e "$g" ] || cp "$f" "$g"
  done
done
main "$src" "$exe"
