# Sourced by the suite's shell tests, whose first argument is the build tree.
# Sets B (that tree, as an absolute path) and W (a new temporary folder that
# an EXIT trap removes), and exports QMCOB_HOME=$B, LLVM_HOME (LLVM 14) and
# LD_LIBRARY_PATH with $B/lib ahead of what it held.
B=$(cd "$1" && pwd) || { echo "FAIL: no build tree '$1'"; exit 1; }
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
