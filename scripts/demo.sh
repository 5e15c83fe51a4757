#!/bin/sh
# The main job against an installed suite: compile the example program to an
# executable with qmcob and run it, showing its exit status.
set -e
HOME_DIR="$1"
export QMCOB_HOME="$HOME_DIR"
export LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$HOME_DIR/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
src="$(pwd)/examples/hello.cbl"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$src" .
"$HOME_DIR/bin/qmcob" -x hello.cbl -o hello
echo "compiled examples/hello.cbl to an executable; running it:"
status=0
./hello || status=$?
echo "hello exited with status $status"
exit $status
