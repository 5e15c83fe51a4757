#!/bin/sh
# Compiles and runs COBOL fixture programs, checking what they print.
# Usage: run_fixtures.sh BUILD-TREE FIXTURE-DIR [NAME...]
# For each NAME.cbl (all of FIXTURE-DIR without names): `qmcob -x` builds it
# with the build tree as QMCOB_HOME, the program runs with NAME.in as its
# standard input when present, its standard output must equal NAME.out and
# its exit status NAME.rc (0 when there is no such file) and, when NAME.err
# is present, its standard error must hold every line of NAME.err and at
# least as many lines (a warning expected twice is given twice); when
# NAME.stderr is present, standard error must equal it byte for byte. Extra
# compile options may be given in NAME.opts, and for every program of a run
# in QMCOB_FIXTURE_OPTS. NAME.so lists further sources (paths in
# FIXTURE-DIR) that are compiled without -x into shared objects of a folder
# "so", which the program finds through QMCOB_SO_PATH (a source NAME.c there
# becomes so/NAME.so, built by gcc). NAME.with lists COBOL sources (paths in
# FIXTURE-DIR) compiled and linked with the program; with
# QMCOB_FIXTURE_SHARED=1 they become shared objects of "so" as NAME.so's
# sources do. NAME.c beside the program is a C source compiled and linked
# into the program. NAME.preload names shared objects lib*.so (paths in the build tree) that the program is
# linked with and runs with in LD_PRELOAD, ahead of the runtime's entries
# (behind the sanitizer runtime of a sanitized program).
# NAME.env holds VAR=value lines exported for the run; NAME.args the
# program's command-line arguments (split at blanks). NAME.ulimit holds a
# file size limit (as sh's ulimit -f takes it: blocks of 512 bytes) that
# the program runs under; SIGXFSZ keeps its default action, so a write
# beyond the limit fails only as the runtime has it. Each file of the
# folder NAME.files/ is a file the program must leave in its working folder,
# equal byte for byte. A program that runs longer than QMCOB_FIXTURE_SECONDS
# (default 300) is ended and fails, so that a loop fails its test at once.
. "$(dirname "$0")/suite_env.sh"
F=$2
shift 2
[ $# -eq 0 ] && set -- $(cd "$F" && ls *.cbl | sed 's/\.cbl$//')
fail=0
for name in "$@"; do
  src="$F/$name.cbl"
  opts=${QMCOB_FIXTURE_OPTS:-}
  [ -f "$F/$name.opts" ] && opts="$opts $(cat "$F/$name.opts")"
  with=
  shared=
  [ -f "$F/$name.so" ] && shared=$(cat "$F/$name.so")
  if [ -f "$F/$name.with" ] && [ "${QMCOB_FIXTURE_SHARED:-}" = 1 ]; then
    shared="$shared $(cat "$F/$name.with")"
  elif [ -f "$F/$name.with" ]; then
    for sub in $(cat "$F/$name.with"); do with="$with $F/$sub"; done
  fi
  preload=
  link=
  if [ -f "$F/$name.preload" ]; then
    for lib in $(cat "$F/$name.preload"); do
      preload="${preload:+$preload }$B/$lib"
      base=$(basename "$lib" .so)
      link="$link -L$(dirname "$B/$lib") -l${base#lib}"
    done
  fi
  if [ -f "$F/$name.c" ]; then
    if ! gcc -c -fPIC "$F/$name.c" -o "$W/${name}_c.o" >"$W/cerr" 2>&1; then
      echo "FAIL $name: $name.c does not compile"; cat "$W/cerr"; fail=1; continue
    fi
    link="$link $W/${name}_c.o"
  fi
  if ! (cd "$W" && "$B/bin/qmcob" -x $opts "$src" $with $link -o "$W/$name") >"$W/cerr" 2>&1; then
    echo "FAIL $name: does not compile"; cat "$W/cerr"; fail=1; continue
  fi
  # A sanitized program needs its sanitizer runtime loaded before any other
  # library, so the one it was linked with goes ahead of the preloaded ones.
  if [ -n "$preload" ]; then
    asan=$(ldd "$W/$name" 2>/dev/null | awk '$1 ~ /^libasan\.so/ { print $3; exit }')
    [ -n "$asan" ] && preload="$asan $preload"
  fi
  sodir=
  if [ -n "$shared" ]; then
    sodir="$W/so"
    mkdir -p "$sodir"
    for sub in $shared; do
      case "$sub" in
        *.c) build="gcc -shared -fPIC $F/$sub -o $(basename "$sub" .c).so" ;;
        *) build="$B/bin/qmcob $opts $F/$sub" ;;
      esac
      if ! (cd "$sodir" && $build) >"$W/cerr" 2>&1; then
        echo "FAIL $name: $sub does not compile"; cat "$W/cerr"; fail=1; continue 2
      fi
    done
  fi
  input=/dev/null
  [ -f "$F/$name.in" ] && input="$F/$name.in"
  args=
  [ -f "$F/$name.args" ] && args=$(cat "$F/$name.args")
  if [ -d "$F/$name.files" ]; then
    for want in "$F/$name.files"/*; do
      rm -f "$W/$(basename "$want")"
    done
  fi
  (cd "$W" &&
    if [ -f "$F/$name.env" ]; then
      while IFS= read -r kv; do
        case "$kv" in
          [A-Za-z_]*=*) export "$kv" ;;
        esac
      done <"$F/$name.env"
    fi &&
    if [ -f "$F/$name.ulimit" ]; then
      ulimit -f "$(cat "$F/$name.ulimit")"
    fi &&
    QMCOB_SO_PATH="$sodir" LD_PRELOAD="$preload${LD_PRELOAD:+ $LD_PRELOAD}" \
      timeout -k 5 "${QMCOB_FIXTURE_SECONDS:-300}" "$W/$name" $args <"$input" >"$W/$name.stdout" 2>"$W/$name.stderr")
  got=$?
  files_ok=1
  if [ -d "$F/$name.files" ]; then
    for want in "$F/$name.files"/*; do
      [ -f "$want" ] || continue
      if ! cmp -s "$want" "$W/$(basename "$want")"; then
        files_ok=0; bad_file=$(basename "$want"); break
      fi
    done
  fi
  want=0
  [ -f "$F/$name.rc" ] && want=$(cat "$F/$name.rc")
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: exit status $got, expected $want"; cat "$W/$name.stderr"; fail=1
  elif [ -f "$F/$name.out" ] && ! cmp -s "$F/$name.out" "$W/$name.stdout"; then
    echo "FAIL $name: output differs"; diff "$F/$name.out" "$W/$name.stdout" | head -20; fail=1
  elif [ -f "$F/$name.err" ] && ! (while IFS= read -r line; do
      grep -Fxq -- "$line" "$W/$name.stderr" || exit 1; done <"$F/$name.err"); then
    echo "FAIL $name: error output lacks a line of $name.err"; cat "$W/$name.stderr"; fail=1
  elif [ -f "$F/$name.err" ] &&
      [ "$(grep -c . "$W/$name.stderr")" -lt "$(grep -c . "$F/$name.err")" ]; then
    echo "FAIL $name: fewer error lines than $name.err"; cat "$W/$name.stderr"; fail=1
  elif [ -f "$F/$name.stderr" ] && ! cmp -s "$F/$name.stderr" "$W/$name.stderr"; then
    echo "FAIL $name: error output differs from $name.stderr"; diff "$F/$name.stderr" "$W/$name.stderr" | head -20; fail=1
  elif [ "$files_ok" = 0 ]; then
    echo "FAIL $name: file $bad_file differs from $name.files/$bad_file"
    if [ -f "$W/$bad_file" ]; then diff "$F/$name.files/$bad_file" "$W/$bad_file" | head -20; else echo "(no such file)"; fi
    fail=1
  else
    echo "ok   $name"
  fi
done
exit $fail
