#!/bin/sh
# Builds and dumps the control-flow graph of every CCVS-85 nucleus (NC)
# program. A program the front end refuses (status 1) is counted; any other
# failure (a crash or an assertion) is an internal error and fails the run.
#   nc_graphs.sh CFG_DUMP NISTDIR WORKDIR
set -u
tool=$1 nist=$2 work=$3
mkdir -p "$work" || exit 2
cd "$work" || exit 2
rm -f ./*.status

one() {
  name=$(basename "$1" .CBL)
  "$nist/prep" "$1" "$name.CBL" || { echo "$name prep" > "$name.status"; return; }
  timeout 60 "$tool" -I "$nist" "$name.CBL" > /dev/null 2> "$name.err"
  echo "$name $?" > "$name.status"
}

ls "$nist"/NC*.CBL | while read -r f; do echo "$f"; done |
  { while read -r f; do one "$f" & while [ "$(jobs -r | wc -l)" -ge 4 ]; do sleep 0.05; done; done; wait; }

built=0 refused=0 broken=0
for s in ./*.status; do
  read -r name status < "$s"
  case $status in
    0) built=$((built + 1)) ;;
    1) refused=$((refused + 1)) ;;
    *) broken=$((broken + 1)); echo "internal error: $name (status $status)"; cat "$name.err" | tail -3 ;;
  esac
done
echo "graphs built: $built, refused by the front end: $refused, internal errors: $broken"
[ "$broken" -eq 0 ]
