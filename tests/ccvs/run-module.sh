#!/bin/bash
# Compiles and runs the CCVS-85 programs of one module with the suite in a
# build tree, through the suite's shared runner, and prints each program's
# result and the module's tally beside those of the reference compiler
# built and run the same way (<MODULE>.reference, written by reference.sh).
# It fails on a compile failure, a crash (signal) or a hang of a
# program that <MODULE>.known beside this script does not name, and on any
# program doing worse than <MODULE>.record says (see below); a known
# program that now compiles and runs cleanly is reported, not failed; a
# subprogram (see below) is not judged by how it ends when run alone.
# usage: run-module.sh BUILD_DIR NIST_DIR MODULE
[ $# -eq 3 ] || { echo "usage: run-module.sh BUILD_DIR NIST_DIR MODULE"; exit 2; }
module=$3
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$2/run" ] || { echo "no CCVS-85 programs at $2"; exit 77; }
# The programs are compiled in folders of their own: both folders are made
# absolute first, so a relative build folder works.
build=$(cd "$1" && pwd) || exit 2
nist=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/ccvs-$module-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT

# compile.sh builds each program, its subprograms (<MODULE>.subprograms) and
# the programs before it in its chain (<MODULE>.chains), as reference.sh
# does with the reference compiler.
subs="$here/$module.subprograms"
export CCVS_COMPILER=qmcob CCVS_BUILD="$build" CCVS_NIST="$nist" CCVS_HOOKS="$here/$module"
printf '#!/bin/bash\nexec %q "$@"\n' "$here/compile.sh" > "$work/compile"
chmod +x "$work/compile"
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
[ -f "$subs" ] && export QMCOB_SO_PATH=.

# No file of a program grows past 256 MB: a program whose write loop never
# ends is stopped (the WRITE past the limit gets 34, which ends a program
# without a FILE STATUS item) instead of filling the disk until its timeout.
ulimit -f 524288
# CCVS_RESULTS names the results of a run made elsewhere (run-shared.sh),
# in the shared runner's form, with the programs' folders in CCVS_LOGS:
# they are only judged.
logs=${CCVS_LOGS:-$work/out}
if [ -n "$CCVS_RESULTS" ]; then
  cp "$CCVS_RESULTS" "$work/result"
else
  "$nist/run" "$work/compile" "$nist" "$work/out" "$module" > "$work/result" 2>/dev/null
fi

# Each program's result beside the reference compiler's (<MODULE>.reference,
# written by reference.sh), then the two tallies.
ref="$here/$module.reference"
awk -v refs="$ref" '
  BEGIN { while ((getline l < refs) > 0) if (l !~ /^#/) { split(l, f, " "); r[f[1]] = substr(l, length(f[1]) + 2) } }
  { n = $1; ours = substr($0, length(n) + 2)
    if (n == "SUMMARY") { sum = ours; next }
    printf "%-8s %-34s cobc: %s\n", n, ours, (n in r) ? r[n] : "-" }
  END { print "SUMMARY " sum; if ("SUMMARY" in r) print "cobc    " r["SUMMARY"] }' "$work/result"

known="$here/$module.known"
bad=0

# <MODULE>.record holds the result of every program as last recorded
# (NAME ran PASSED/TOTAL ... rc=N, NAME noreport rc=N, NAME compile-failed).
# A program that now passes fewer tests, stops reporting, or ends with 255
# where it did not fails the run; one that does better is listed, and
# QMCOB_CCVS_RECORD=update writes the new results into the record.
# CCVS_RECORD may name another record (run-shared.sh gives the record of
# the programs run in one folder).
record=${CCVS_RECORD:-$here/$module.record}
field() { awk -v n="$1" -v k="$2" '$1 == n { for (i = 2; i <= NF; ++i) if (index($i, k) == 1) { print substr($i, length(k) + 1); exit } }' "$3"; }
if [ -f "$record" ]; then
  while read -r name state rest; do
    [ -n "$name" ] || continue
    now=$(awk -v n="$name" '$1 == n' "$work/result")
    nstate=$(echo "$now" | awk '{print $2}')
    was_rc=$(field "$name" rc= "$record"); now_rc=$(field "$name" rc= "$work/result")
    if [ "$state" = ran ]; then
      was=${rest%%/*}
      if [ "$nstate" != ran ]; then
        echo "REGRESSION: $name stops reporting (recorded: $state $rest; now: ${now#* })"; bad=1; continue
      fi
      got=$(echo "$now" | awk '{split($3, a, "/"); print a[1] + 0}')
      if [ "$got" -lt "$was" ]; then
        echo "REGRESSION: $name passes $got tests, recorded $was"; bad=1; continue
      fi
      [ "$got" -gt "$was" ] && echo "improved: $name passes $got tests, recorded $was"
    elif [ "$state" = noreport ] && [ "$nstate" = compile-failed ]; then
      echo "REGRESSION: $name no longer compiles"; bad=1; continue
    elif [ "$state" != ran ] && [ "$nstate" = ran ]; then
      echo "improved: $name now reports (${now#* })"
    fi
    if [ -n "$now_rc" ] && [ "$now_rc" = 255 ] && [ -n "$was_rc" ] && [ "$was_rc" != 255 ]; then
      echo "REGRESSION: $name ends with status 255 (recorded rc=${was_rc:-none})"; bad=1
    fi
  done < "$record"
fi
if [ "$QMCOB_CCVS_RECORD" = update ] && [ -z "$CCVS_RESULTS" ]; then
  grep -v '^SUMMARY' "$work/result" > "$record"
  echo "record written: $record"
fi
while read -r name state rest; do
  case "$state" in
    compile-failed) what="does not compile" ;;
    noreport|ran)
      # A subprogram run on its own lacks its caller's arguments.
      if [ -f "$subs" ] && awk -v p="$name" '{ for (i = 2; i <= NF; ++i) if ($i == p) f = 1 } END { exit !f }' "$subs"; then
        echo "subprogram: $name (runs when called)"; continue
      fi
      rc=${rest##*rc=}; rc=${rc%% *}
      if [ -n "$rc" ] && [ "$rc" -ge 124 ] 2>/dev/null && [ "$rc" -ne 255 ]; then
        what="ends with status $rc"
      else
        continue
      fi ;;
    *) continue ;;
  esac
  if grep -q "^$name " "$known" 2>/dev/null; then
    echo "known: $(grep "^$name " "$known")"
  else
    echo "UNEXPECTED: $name $what"
    log="$logs/$name/compile.log"
    [ "$what" = "does not compile" ] && [ -f "$log" ] && head -5 "$log"
    bad=1
  fi
done < "$work/result"

# <MODULE>.outputs/<PROG>.<FILE>, when present, is a reviewed copy of the
# file FILE that program PROG leaves: it must come out byte for byte.
if [ -d "$here/$module.outputs" ]; then
  for want in "$here/$module.outputs"/*.*; do
    [ -f "$want" ] || continue
    name=$(basename "$want"); prog=${name%%.*}; file=${name#*.}
    got="$work/out/$prog/$file"
    if [ ! -f "$got" ]; then
      echo "OUTPUT: $prog leaves no $file"; bad=1
    elif ! cmp -s "$want" "$got"; then
      echo "OUTPUT: $prog's $file differs from $module.outputs/$name"
      diff "$want" "$got" | head -10; bad=1
    fi
  done
fi
exit $bad
