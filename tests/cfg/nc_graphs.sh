#!/bin/sh
# Builds and dumps the control-flow graph of every CCVS-85 nucleus (NC)
# program, four at a time. A program the front end refuses (status 1) is
# counted and named; any other failure (a crash or an assertion) is an
# internal error and fails the run. The programs whose switch variant of
# optional code the preparation comments out (SPECIAL-NAMES header or
# switch-status names gone) run a second time with that variant kept.
#   nc_graphs.sh CFG_DUMP NISTDIR WORKDIR
set -u
tool=$1 nist=$2 work=$3
switch_variants="NC174A NC211A NC254A"

if [ "${4:-}" = "--one" ]; then
  name=$(basename "$5" .CBL)
  src=$5
  cd "$work" || exit 2
  if [ "${6:-}" = "--switches" ]; then
    # The X-cards of the switches named, the lines of optional code A kept.
    name=$name-A
    sed -E 's/XXXXX05([12])/UPSI-\1  /; s/^(.{6})A/\1 /' "$5" > "$name.src"
    src=$name.src
  fi
  if "$nist/prep" "$src" "$name.CBL"; then
    timeout 60 "$tool" -I "$nist" "$name.CBL" > /dev/null 2> "$name.err"
    echo "$name $?" > "$name.status"
  else
    echo "$name prep" > "$name.status"
  fi
  exit 0
fi

mkdir -p "$work" || exit 2
rm -f "$work"/*.status
ls "$nist"/NC*.CBL |
  xargs -P 4 -I '{}' sh "$0" "$tool" "$nist" "$work" --one '{}'
for name in $switch_variants; do
  sh "$0" "$tool" "$nist" "$work" --one "$nist/$name.CBL" --switches
done

built=0 refused=0 broken=0
for s in "$work"/*.status; do
  read -r name status < "$s"
  case $status in
    0) built=$((built + 1)) ;;
    1) refused=$((refused + 1))
       echo "refused: $name: $(head -1 "$work/$name.err")" ;;
    *) broken=$((broken + 1))
       echo "internal error: $name (status $status)"
       tail -3 "$work/$name.err" ;;
  esac
done
echo "graphs built: $built, refused by the front end: $refused, internal errors: $broken"
[ "$broken" -eq 0 ]
