# Sourced by the driver-level tests: B names the build tree that serves as
# the suite's home (and the converter's); W is a scratch folder removed at
# the end; bad reports a failure.
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" QMCONV_HOME="$B" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fail=0
bad() { echo "FAIL $*"; fail=1; }
