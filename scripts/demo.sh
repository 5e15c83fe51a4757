#!/bin/sh
# Runs the main job against an installed suite: compile and run the example program
# once the compiler exists; until then, show what was installed.
set -e
HOME_DIR="$1"
export QMCOB_HOME="$HOME_DIR"
export LLVM_HOME=/usr/lib/llvm-14
if [ -x "$HOME_DIR/bin/qmcob" ] && [ -x "$HOME_DIR/bin/qmcbc" ]; then
  work=$(mktemp -d)
  cp examples/hello.cbl "$work/"
  (cd "$work" && "$HOME_DIR/bin/qmcob" -x hello.cbl -o hello && ./hello)
  rm -rf "$work"
else
  echo "installed under $HOME_DIR:"
  (cd "$HOME_DIR" && find . -type f | sort | sed 's|^\./|  |')
fi
