# Sourced by the CCVS-85 export checks, with B (the build tree) and nist
# (the folder of the programs) set: skips without the programs, then makes
# a work folder (removed on exit) with every copybook prepared into copy/,
# and enters it; X is xmlqmminer, with its libraries on the path.
[ -x "$nist/prep" ] || { echo "no CCVS-85 programs at $nist"; exit 77; }
nist=$(cd "$nist" && pwd)
W=$(mktemp -d /tmp/xmlexport-ccvs-XXXXXX) || exit 1
trap 'rm -rf "$W"' EXIT
unset QMCOBCPY SYSLIB
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
X="$B/bin/xmlqmminer"
mkdir "$W/copy"
for c in "$nist"/K*.CPY "$nist"/ALTL*.CPY; do
  [ -f "$c" ] && "$nist/prep" "$c" "$W/copy/$(basename "$c")"
done
cd "$W" || exit 1
export PWD="$W"
