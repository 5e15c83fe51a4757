#!/bin/sh
# Runs the package check on a small tree whose setup script lists too few
# packages: it must fail and name each gap.
# Usage: missing_packages.sh CHECK_SCRIPT
check=$1
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
mkdir -p "$w/scripts" "$w/lib"
printf '#!/bin/sh\necho cmake\necho make\necho gcc\necho g++\necho ninja-build\n' \
  > "$w/scripts/setup.sh"
cat > "$w/CMakeLists.txt" <<'CM'
find_package(PkgConfig REQUIRED)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET
  jsoncpp)
CM
printf 'find_package(ZLIB REQUIRED)\nfind_library(Q_LIB qmnone)\n' \
  > "$w/lib/CMakeLists.txt"
out=$(sh "$check" "$w")
rc=$?
fail=0
[ $rc -eq 1 ] || { echo "FAIL: exit status $rc, expected 1"; fail=1; }
for want in \
  "FAIL package PkgConfig: package pkg-config is not in scripts/setup.sh" \
  "FAIL module jsoncpp: package libjsoncpp-dev is not in scripts/setup.sh" \
  "FAIL package ZLIB: no Debian package known for it" \
  "FAIL library qmnone: no Debian package known for it" \
  "ok   tool ninja: ninja-build"; do
  echo "$out" | grep -Fq -- "$want" || { echo "FAIL: no line \"$want\""; fail=1; }
done
[ $fail -eq 0 ] || echo "$out"
exit $fail
