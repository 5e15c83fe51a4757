#!/bin/sh
# Programs whose statements cannot be compiled where they stand: each
# refused/NAME.cbl must fail to compile with the diagnostic line of
# refused/NAME.msg, which names its source line, leave no program behind
# and tell no internal error.
#   refused.sh BUILD-TREE FIXTURE-DIR
B=$1
F=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
passed=0 failed=0
for src in "$F"/*.cbl; do
  name=$(basename "$src" .cbl)
  cp "$src" "$W/"
  if (cd "$W" && "$B/bin/qmcob" -x --enable-rw "$name.cbl" -o "$name") \
      >"$W/$name.log" 2>&1; then
    echo "FAIL $name: compiled"
    failed=$((failed + 1))
  elif [ -e "$W/$name" ] || grep -qiE "internal|assert|signal" "$W/$name.log" ||
      ! grep -qxF -f "$F/$name.msg" "$W/$name.log"; then
    echo "FAIL $name:"
    cat "$W/$name.log"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
