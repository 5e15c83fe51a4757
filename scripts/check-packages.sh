#!/bin/sh
# Checks that scripts/setup.sh installs a Debian package for everything the
# build looks for: each find_package, pkg_check_modules module, find_program
# find_library and absolute /usr path of the CMake files, and the tools the Makefile and
# the build itself run (cmake, ninja, make, the compilers). Fails naming each
# package that setup.sh does not list, and each thing it cannot place.
# Usage: check-packages.sh [SOURCE_ROOT]
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
list=$(sh "$root/scripts/setup.sh" --list) || exit 2

# The CMake files of the tree (build and install trees left out).
cmake_files() {
  if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1 &&
     [ "$(git -C "$root" rev-parse --show-toplevel)" = "$(cd "$root" && pwd -P)" ]; then
    git -C "$root" ls-files --cached --others --exclude-standard \
      'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' | sed "s|^|$root/|"
  else
    find "$root" \( -name build -o -name 'build-*' -o -name install -o -name .git \) \
      -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print
  fi
}

# What the build asks for, one "kind name" a line.
wanted() {
  echo "tool cmake"
  echo "tool ninja"
  echo "tool make"
  echo "tool gcc"
  echo "tool g++"
  files=$(cmake_files | while read -r f; do [ -f "$f" ] && echo "$f"; done)
  # One command a line: the files joined, then cut after each closing
  # bracket, so that commands spread over several lines are whole.
  # shellcheck disable=SC2086
  { cat $files | tr '\n' ' ' | sed 's/)/)\n/g' | sed -n \
      -e 's/.*find_package( *\([A-Za-z0-9_]*\).*/package \1/p' \
      -e 's/.*find_program( *[A-Za-z0-9_]* *\([A-Za-z0-9_.+-]*\).*/program \1/p' \
      -e 's/.*find_library( *[A-Za-z0-9_]* *\([A-Za-z0-9_.+-]*\).*/library \1/p' \
      -e 's/.*pkg_check_modules( *[A-Za-z0-9_]* *\([^)]*\)).*/modules \1/p'
    grep -oh '/usr/[A-Za-z0-9_./+-]*' $files | sed 's/^/path /'
  } | while read -r kind rest; do
    if [ "$kind" = modules ]; then
      for m in $rest; do
        case $m in REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH) ;;
          *) echo "module ${m%%[<>=]*}" ;; esac
      done
    else
      echo "$kind $rest"
    fi
  done
}

# The Debian package of one thing the build asks for; empty when unknown.
package_of() {
  case "$1 $2" in
    "tool cmake") echo cmake ;;
    "tool ninja") echo ninja-build ;;
    "tool make") echo make ;;
    "tool gcc") echo gcc ;;
    "tool g++") echo g++ ;;
    "package PkgConfig") echo pkg-config ;;
    "package LLVM") echo llvm-14-dev ;;
    "package BISON") echo bison ;;
    "package FLEX") echo "flex libfl-dev" ;;
    "package GTest") echo libgtest-dev ;;
    "package Python3") echo python3 ;;
    "package Git") echo git ;;
    "package Threads") echo g++ ;;
    "package SQLite3") echo libsqlite3-dev ;;
    "module jsoncpp") echo libjsoncpp-dev ;;
    "module tinyxml2") echo libtinyxml2-dev ;;
    "module sqlite3") echo libsqlite3-dev ;;
    "program sqlite3") echo sqlite3 ;;
    "program python3") echo python3 ;;
    "library tinfo") echo libncurses-dev ;;
    path\ /usr/lib/llvm-14*) echo llvm-14-dev ;;
    path\ /usr/include/decnumber*|path\ /usr/lib/*/libdecnumber*) echo libdfp-dev ;;
    path\ /usr/bin/gcc) echo gcc ;;
  esac
}

# The file on this machine that shows which package serves a need: a path
# itself, the .pc file of a pkg-config module, the shared library the linker
# finds for a library; empty for the rest.
file_of() {
  case $1 in
    path) echo "$2" ;;
    library) f=$(gcc -print-file-name="lib$2.so" 2>/dev/null) &&
               [ "$f" != "lib$2.so" ] && echo "$(readlink -m "${f%/*}")/lib$2.so" ;;
    module) d=$(pkg-config --variable=pcfiledir "$2" 2>/dev/null) &&
              echo "$d/$2.pc" ;;
  esac
}

needs=$(wanted | sort -u | tr ' ' ':')
# The owners of those files, asked of dpkg once: "package:arch: path" lines.
files=$(for pair in $needs; do file_of "${pair%%:*}" "${pair#*:}"; done)
owners=""
[ -n "$files" ] && owners=$(for f in $files; do [ -e "$f" ] && echo "$f"; done |
  xargs -r dpkg-query -S 2>/dev/null)

fail=0
for pair in $needs; do
  kind=${pair%%:*} name=${pair#*:}
  pkgs=$(package_of "$kind" "$name")
  if [ -z "$pkgs" ]; then
    echo "FAIL $kind $name: no Debian package known for it (add it to" \
      "scripts/check-packages.sh and to scripts/setup.sh)"
    fail=1
    continue
  fi
  # A file on this machine must belong to the package the table names.
  file=$(file_of "$kind" "$name")
  owner=
  [ -n "$file" ] && owner=$(echo "$owners" |
    awk -v f="$file" '{ p = $1; sub(/:.*/, "", p); if ($2 == f) { print p; exit } }')
  if [ -n "$owner" ] && ! echo " $pkgs " | grep -q " $owner "; then
    echo "FAIL $kind $name: $file belongs to $owner, not to $pkgs"
    fail=1
  fi
  for p in $pkgs; do
    if echo "$list" | grep -qx -- "$p"; then
      echo "ok   $kind $name: $p"
    else
      echo "FAIL $kind $name: package $p is not in scripts/setup.sh"
      fail=1
    fi
  done
done
exit $fail
