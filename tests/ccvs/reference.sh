#!/bin/bash
# Compiles and runs the CCVS-85 programs of one module with the reference
# compiler (cobc -std=ibm) through the shared runner and compile.sh, exactly
# as run-module.sh runs ours (subprograms built and chains run first), and
# writes each program's result and the tally into <MODULE>.reference beside
# this script, where run-module.sh reads them.
# usage: reference.sh NIST_DIR MODULE
[ $# -eq 2 ] || { echo "usage: reference.sh NIST_DIR MODULE"; exit 2; }
module=$2
case "$module" in *[!A-Z]*|'') echo "reference.sh: MODULE is a module prefix such as IC"; exit 2 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$1/run" ] || { echo "no CCVS-85 programs at $1"; exit 77; }
command -v cobc >/dev/null || { echo "no cobc on PATH"; exit 77; }
nist=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/ccvs-ref-$module-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT

export CCVS_COMPILER=cobc CCVS_NIST="$nist" CCVS_HOOKS="$here/$module"
printf '#!/bin/bash\nexec %q "$@"\n' "$here/compile.sh" > "$work/compile"
chmod +x "$work/compile"
# The subprograms are found in the caller's folder.
export COB_LIBRARY_PATH=.
ulimit -f 524288
"$nist/run" "$work/compile" "$nist" "$work/out" "$module" > "$work/result" 2>/dev/null
{
  echo "# $(cobc --version | head -1) -std=ibm, built and run as run-module.sh runs ours (reference.sh)"
  cat "$work/result"
} > "$here/$module.reference"
cat "$here/$module.reference"
